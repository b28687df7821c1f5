/*
 * Shared base for the physics tests: a fixture that runs the engine with physics added, and a
 * listener that records contact callbacks. Tests create objects with the builders, attach a
 * ContactProbe where they want to listen, call steps() and read the probe's counters and copies.
 * The builders return references to live components, so tests can go on adjusting them between
 * steps.
 */
#pragma once
// A scene with the physics system, stepped one physics step per frame, and small builders.
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "support/engine_fixture.hpp"

namespace physics_test {

// Counts what its object hears.
class ContactProbe : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<ContactProbe>("ContactProbe"); }
    int begins = 0, stays = 0, ends = 0, enters = 0, trigger_stays = 0, exits = 0;
    // Copies, so the details of a collision can be read after the callback has returned.
    std::vector<engine::Collision> begun;
    std::vector<engine::Collision> stayed;  // the first few
    std::vector<std::string> trigger_log;   // "enter:name" / "exit:name"
    void on_collision_begin(const engine::Collision& c) override {
        ++begins;
        begun.push_back(c);
    }
    void on_collision_stay(const engine::Collision& c) override {
        // The counter goes up first, so calls 1, 2 and 3 are stored and later ones are just
        // counted. A long resting contact therefore does not fill the vector.
        if (++stays <= 3) stayed.push_back(c);
    }
    void on_collision_end(const engine::Collision&) override { ++ends; }
    void on_trigger_enter(engine::Collider& other) override {
        ++enters;
        trigger_log.push_back("enter:" + other.object().name());
    }
    void on_trigger_stay(engine::Collider&) override { ++trigger_stays; }
    void on_trigger_exit(engine::Collider& other) override {
        ++exits;
        trigger_log.push_back("exit:" + other.object().name());
    }
};

class PhysicsTest : public test_support::EngineTest {
  protected:
    // The base set-up must run first because it provides engine_. Fixtures derived from this one
    // call it before adding objects or data of their own.
    void SetUp() override {
        EngineTest::SetUp();
        engine_->add_system<engine::PhysicsSystem>();
    }
    // Looked up from the current scene at each call, so it stays right after a test has made
    // another scene active.
    engine::PhysicsWorld& world() { return engine::PhysicsWorld::of(scene()); }
    // One frame of 0.02 s is exactly one physics step.
    void steps(int n) { engine_->run_frames(n, engine::Time::kPhysicsStep); }

    // The pose is set before a body or collider is added, so these start out in the right place.
    // Rotation is in degrees.
    engine::SceneObject& object_at(const std::string& name, engine::Vec2 position, float rotation = 0) {
        engine::SceneObject& o = scene().create_object(name);
        o.transform().set_position(position);
        o.transform().set_rotation(rotation);
        return o;
    }
    engine::RigidBody& body(engine::SceneObject& o, engine::BodyType type = engine::BodyType::dynamic) {
        auto& rb = o.add_component<engine::RigidBody>();
        rb.set_body_type(type);
        return rb;
    }
    engine::CircleCollider& ball(const std::string& name, engine::Vec2 position, float radius = 0.5f) {
        engine::SceneObject& o = object_at(name, position);
        body(o);
        auto& c = o.add_component<engine::CircleCollider>();
        c.set_radius(radius);
        return c;
    }
    // Static because no RigidBody is added. The position is the centre: size {10, 1} at (0, 0)
    // reaches from -5 to 5 with its top at y = 0.5.
    engine::BoxCollider& static_box(const std::string& name, engine::Vec2 position, engine::Vec2 size) {
        auto& c = object_at(name, position).add_component<engine::BoxCollider>();
        c.set_size(size);
        return c;
    }
};

}  // namespace physics_test
