/*
 * Checks that physics settings read from data reach the running simulation: surface materials,
 * bodies, colliders and joints in a scene document, and the matrix of layers that collide. The
 * fixture loads the materials before each test, because scenes and bodies refer to them by name,
 * and its load() turns a JSON document into the active scene. Materials and the collision matrix
 * are reached through static functions, not through the scene. Invalid values are expected to
 * throw instead of being skipped.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/collision_matrix.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics_materials.hpp"
#include "physics_test.hpp"

using namespace engine;
using physics_test::PhysicsTest;

class PhysicsData : public PhysicsTest {
  protected:
    // The base set-up comes first, since it makes the engine and adds the physics system. The
    // materials follow so that their names resolve when a test loads a scene.
    void SetUp() override {
        PhysicsTest::SetUp();
        PhysicsMaterials::load(std::string(WOBBLE_TEST_DATA_DIR) + "/physics/materials.json");
    }
    // The new scene becomes the active one, so scene() and world() refer to it afterwards. If the
    // loader throws, set_active is not reached and the error goes on to the caller, which is what
    // the test of bad values relies on.
    void load(const Json& doc) {
        SceneLoader loader(TypeRegistry::global());
        engine_->scenes().set_active(loader.load_json(doc, "physics.json"));
    }
};

TEST_F(PhysicsData, GameMaterialsExistAndDiffer) {
    auto ice = PhysicsMaterials::find("lad_mat");
    auto sandpaper = PhysicsMaterials::find("smirgel");
    ASSERT_TRUE(ice && sandpaper);
    EXPECT_LT(ice->friction, 0.05f);
    EXPECT_GT(sandpaper->friction, 0.9f);
    EXPECT_EQ(PhysicsMaterials::find("no such"), nullptr);
    // A copy may be changed freely, while find() hands out the shared material that other
    // colliders use as well.
    auto copy = PhysicsMaterials::copy("lad_mat");
    copy->friction = 0.5f;
    EXPECT_LT(PhysicsMaterials::find("lad_mat")->friction, 0.05f);  // the shared one is untouched
}

TEST_F(PhysicsData, SceneFileBuildsBodiesCollidersAndJoints) {
    load(Json::parse(R"({ "name": "physics", "objects": [
        { "name": "slope", "position": [0, 0], "rotation": 20,
          "components": [ { "type": "BoxCollider", "size": [30, 1], "material": "smirgel" } ] },
        { "name": "puck", "position": [0, 1.2], "rotation": 20,
          "components": [ { "type": "RigidBody", "body_type": "dynamic", "mass": 2, "gravity_scale": 1,
                            "constraints": 4 },
                          { "type": "BoxCollider", "size": [1, 0.5], "material": "lad_mat" } ] },
        { "name": "lever", "position": [8, 5],
          "components": [ { "type": "RigidBody", "angular_drag": 0 },
                          { "type": "BoxCollider", "size": [2, 0.2] },
                          { "type": "HingeJoint", "use_motor": true, "motor": { "speed": 90, "max_force": 500 },
                            "use_limits": true, "limits": { "min": 0, "max": 45 } } ] } ] })"));
    Scene& s = scene();
    auto* puck = s.find("puck")->get_component<RigidBody>();
    ASSERT_TRUE(puck);
    EXPECT_FLOAT_EQ(puck->mass(), 2);
    // The document gives constraints as the number 4, which must come out as the rotation flag.
    EXPECT_EQ(puck->constraints(), kFreezeRotation);
    EXPECT_EQ(s.find("puck")->get_component<Collider>()->shared_material()->name, "lad_mat");
    steps(100);
    // Ice on sandpaper still slides (friction mixes as the root of the product: 0.15 < tan 20deg).
    EXPECT_LT(s.find("puck")->transform().position2().x, -2.0f);
    auto* hinge = s.find("lever")->get_component<HingeJoint>();
    // At 90 degrees per second the lever reaches 45 in half a second, and the two seconds already
    // run leave it resting at the limit.
    EXPECT_NEAR(hinge->joint_angle(), 45, 1);
}

TEST_F(PhysicsData, BadValuesAreLoadErrors) {
    // Puts one component into an otherwise valid document with a single object, so the component
    // is the sole cause of an error. Its text is printed if nothing is thrown.
    auto bad = [&](const char* component) {
        Json doc = Json::parse(R"({ "name": "bad", "objects": [ { "name": "o", "components": [] } ] })");
        doc["objects"][0]["components"].push_back(Json::parse(component));
        EXPECT_THROW(load(doc), LoadError) << component;
    };
    // The four cases differ in kind: an unknown body type, a material that does not exist, an
    // unknown key inside a nested object, and an unknown direction.
    bad(R"({ "type": "RigidBody", "body_type": "floating" })");
    bad(R"({ "type": "CircleCollider", "material": "no such" })");
    bad(R"({ "type": "HingeJoint", "motor": { "rpm": 3 } })");
    bad(R"({ "type": "CapsuleCollider", "direction": "sideways" })");
}

TEST_F(PhysicsData, CollisionMatrixFromDataSeparatesLayers) {
    CollisionMatrix::load(std::string(WOBBLE_TEST_DATA_DIR) + "/physics/collision_matrix.json");
    EXPECT_FALSE(CollisionMatrix::collides(Layers::index("UI"), Layers::index("ja")));
    EXPECT_TRUE(CollisionMatrix::collides(Layers::index("ja"), Layers::index("poda")));

    auto& floor = static_box("floor", {0, 0}, {10, 1});
    CircleCollider& c = ball("ball", {0, 3});
    c.object().set_layer(Layers::index("ja"));
    // The floor is not given a layer, and it is the pair with "Default" that is switched off. This
    // has to happen before the steps, while the ball is still above the floor.
    CollisionMatrix::set_collides(Layers::index("ja"), Layers::index("Default"), false);
    steps(100);
    EXPECT_LT(c.transform().position2().y, 0);  // fell through the floor
    (void)floor;
}

TEST_F(PhysicsData, BodyMaterialServesCollidersWithoutTheirOwn) {
    SceneObject& o = object_at("sled", {0, 0});
    RigidBody& rb = body(o);
    auto& plain = o.add_component<BoxCollider>();
    auto& own = o.add_component<CircleCollider>();
    own.set_shared_material(PhysicsMaterials::find("smirgel"));
    // Set after both colliders were added, yet the plain one reports it: a collider without a
    // material of its own looks to its body, while its own material takes precedence.
    rb.set_material_name("lad_mat");
    EXPECT_EQ(plain.shared_material()->name, "lad_mat");
    EXPECT_EQ(own.shared_material()->name, "smirgel");
    EXPECT_EQ(plain.friction(), PhysicsMaterials::find("lad_mat")->friction);
    EXPECT_THROW(rb.set_material_name("no such"), FieldError);
}
