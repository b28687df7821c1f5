#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using test_support::EngineTest;
using test_support::Probe;

TEST_F(EngineTest, FindsByNamePathAndTagRespectingInactive) {
    SceneObject& canvas = scene().create_object("Canvas");
    SceneObject& gramec = scene().create_object("gramec", &canvas);
    SceneObject& hidden = scene().create_object("hidden", &canvas);
    hidden.set_active(false);
    SceneObject& deep = scene().create_object("deep", &hidden);
    deep.set_tag("Respawn");
    deep.add_component<Probe>();

    EXPECT_EQ(scene().find_path("Canvas/gramec"), &gramec);
    EXPECT_EQ(scene().find_path("Canvas/hidden/deep"), &deep);  // paths reach inactive objects
    EXPECT_EQ(scene().find_path("Canvas/nothing"), nullptr);
    EXPECT_EQ(gramec.find("../hidden/deep"), &deep);
    EXPECT_EQ(scene().find("deep"), nullptr);
    EXPECT_EQ(scene().find("deep", true), &deep);
    EXPECT_EQ(scene().find_with_tag("Respawn"), nullptr);
    EXPECT_EQ(canvas.find_descendant("deep"), &deep);
    EXPECT_EQ(canvas.find_descendant("deep", false), nullptr);

    EXPECT_EQ(canvas.get_component_in_children<Probe>(), nullptr);
    EXPECT_NE(canvas.get_component_in_children<Probe>(true), nullptr);
    EXPECT_EQ(deep.get_component_in_parent<Probe>(true), deep.get_component<Probe>());
    EXPECT_EQ(scene().find_components<Probe>().size(), 0u);
    EXPECT_EQ(scene().find_components<Probe>(true).size(), 1u);

    hidden.set_active(true);
    EXPECT_EQ(scene().find_with_tag("Respawn"), &deep);
    EXPECT_EQ(deep.path(), "Canvas/hidden/deep");
}

TEST_F(EngineTest, WorldPlacementThroughParents) {
    SceneObject& parent = scene().create_object("parent");
    parent.transform().set_local_position(Vec3{10, 0, 0});
    parent.transform().set_local_rotation(90);
    parent.transform().set_local_scale({2, 2});
    SceneObject& child = scene().create_object("child", &parent);
    child.transform().set_local_position(Vec3{1, 0, 0});
    child.transform().set_local_rotation(10);

    Vec2 p = child.transform().position2();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(child.transform().rotation(), 100, 1e-4);
    EXPECT_EQ(child.transform().lossy_scale(), (Vec2{2, 2}));

    child.transform().set_position(Vec2{8, 4});
    EXPECT_NEAR(child.transform().local_position().x, 2, 1e-5);
    EXPECT_NEAR(child.transform().local_position().y, 1, 1e-5);
    Vec2 back = parent.transform().transform_point(parent.transform().inverse_transform_point({3, -7}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, -7, 1e-4);

    // Reparenting keeps the world placement unless told otherwise.
    child.transform().set_parent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 8, 1e-5);
    EXPECT_NEAR(child.transform().rotation(), 100, 1e-4);
    EXPECT_EQ(scene().roots().size(), 2u);
    child.transform().set_parent(&parent.transform(), false);
    EXPECT_NEAR(child.transform().local_position().x, 8, 1e-5);
    EXPECT_EQ(scene().roots().size(), 1u);

    // Angles read in [0, 360).
    parent.transform().set_local_rotation(-30);
    child.transform().set_local_rotation(0);
    EXPECT_NEAR(child.transform().rotation(), 330, 1e-4);
}

TEST_F(EngineTest, InstantiateCopiesFieldsChildrenAndInternalReferences) {
    SceneObject& original = scene().create_object("ja");
    original.set_tag("player");
    SceneObject& eye = scene().create_object("eye", &original);
    SceneObject& outside = scene().create_object("outside");
    Probe& p = original.add_component<Probe>();
    p.number = 7;
    p.values = {1, 2};
    p.target = &eye;
    Probe& q = eye.add_component<Probe>();
    q.target = &outside;
    q.partner = &p;

    SceneObject& copy = scene().instantiate(original);
    Probe* cp = copy.get_component<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->number, 7);
    EXPECT_EQ(cp->values, (std::vector<float>{1, 2}));
    EXPECT_EQ(copy.tag(), "player");
    SceneObject* copy_eye = copy.find("eye");
    ASSERT_NE(copy_eye, nullptr);
    EXPECT_NE(copy_eye, &eye);
    EXPECT_EQ(cp->target.get(), copy_eye);                                // inside the copy: remapped
    EXPECT_EQ(copy_eye->get_component<Probe>()->target.get(), &outside);  // outside: kept
    EXPECT_EQ(copy_eye->get_component<Probe>()->partner.get(), cp);
}

TEST_F(EngineTest, KeepAliveSingleInstancePattern) {
    // The second copy of a keeper destroys itself when it finds one already kept.
    class Keeper : public engine::Behaviour {
      public:
        static engine::TypeInfo describe() { return engine::describe<Keeper>("Keeper"); }
        void on_create() override {
            for (SceneObject* root : scene().roots())
                if (root != &object() && root->name() == object().name() && root->keep_alive()) {
                    scene().destroy(object());
                    return;
                }
            object().set_keep_alive(true);
        }
    };
    scene().create_object("gramec_melodia").add_component<Keeper>();
    scene().create_object("gramec_melodia").add_component<Keeper>();
    frames(1);
    EXPECT_EQ(scene().roots().size(), 1u);
}
