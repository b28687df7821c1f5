// World values are kept once read: every change up the parent chain must show in them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/scene.hpp"
#include "support/engine_fixture.hpp"

using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using test_support::EngineTest;

namespace {

struct World {
    Vec3 position;
    float rotation;
    Vec2 scale;
};

World world_of(const Transform& t) {
    return {t.position(), t.rotation(), t.lossy_scale()};
}

// The same chain of local values built anew, so nothing of it was read before.
World fresh_world_of(engine::Scene& scene, const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p; p = p->parent()) chain.insert(chain.begin(), p);
    SceneObject* parent = nullptr;
    for (const Transform* p : chain) {
        SceneObject& o = scene.create_object("fresh", parent);
        o.transform().set_local_position(p->local_position());
        o.transform().set_local_rotation(p->local_rotation());
        o.transform().set_local_scale(p->local_scale());
        parent = &o;
    }
    return world_of(parent->transform());
}

}  // namespace

TEST_F(EngineTest, WorldValuesFollowEveryChangeUpTheChain) {
    struct Case {
        const char* what;
        std::function<void(Transform& root, Transform& mid, Transform& leaf, Transform& other)> change;
    };
    const std::vector<Case> cases = {
        {"root moves",
         [](Transform& r, Transform&, Transform&, Transform&) {
             r.set_position(Vec2{5, -2});
         }},
        {"root turns", [](Transform& r, Transform&, Transform&, Transform&) { r.set_rotation(200); }},
        {"root scales",
         [](Transform& r, Transform&, Transform&, Transform&) {
             r.set_local_scale({-1, 3});
         }},
        {"middle moves in world",
         [](Transform&, Transform& m, Transform&, Transform&) {
             m.set_position(Vec3{1, 1, 4});
         }},
        {"leaf moves to another parent",
         [](Transform&, Transform&, Transform& l, Transform& o) { l.set_parent(&o, false); }},
        {"middle leaves its parent",
         [](Transform&, Transform& m, Transform&, Transform&) { m.set_parent(nullptr, false); }},
        {"middle joins another parent, keeping its place",
         [](Transform&, Transform& m, Transform&, Transform& o) { m.set_parent(&o, true); }},
    };
    for (const Case& c : cases) {
        SceneObject& root = scene().create_object("root");
        SceneObject& mid = scene().create_object("mid", &root);
        SceneObject& leaf = scene().create_object("leaf", &mid);
        SceneObject& other = scene().create_object("other");
        root.transform().set_local_position(Vec3{1, 2, 3});
        root.transform().set_local_rotation(30);
        root.transform().set_local_scale({2, 0.5f});
        mid.transform().set_local_position(Vec3{-1, 4, 1});
        mid.transform().set_local_rotation(100);
        leaf.transform().set_local_position(Vec3{0.5f, 0.25f, -2});
        leaf.transform().set_local_scale({1.5f, 1.5f});
        other.transform().set_local_position(Vec3{7, 7, 0});
        other.transform().set_local_rotation(-45);
        world_of(leaf.transform());  // read: now kept
        c.change(root.transform(), mid.transform(), leaf.transform(), other.transform());
        for (const SceneObject* o : {&mid, &leaf}) {
            const World kept = world_of(o->transform()), fresh = fresh_world_of(scene(), o->transform());
            EXPECT_EQ(kept.position, fresh.position) << c.what << ", " << o->name();
            EXPECT_EQ(kept.rotation, fresh.rotation) << c.what << ", " << o->name();
            EXPECT_EQ(kept.scale, fresh.scale) << c.what << ", " << o->name();
        }
    }
}
