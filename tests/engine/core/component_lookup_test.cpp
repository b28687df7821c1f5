#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

using engine::Behaviour;
using engine::Component;
using engine::SceneObject;
using test_support::EngineTest;
using test_support::Probe;

namespace {

// A class whose Component part is not at its start: found through an offset below zero.
struct Weight {
    virtual ~Weight() = default;
    double kg = 3;
};
class Crate : public Weight, public Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<Crate>("Crate"); }
};
struct Unused {
    virtual ~Unused() = default;
};

TEST_F(EngineTest, LookupByTypeFindsClassesBasesAndInterfacesAlikeEveryTime) {
    SceneObject& o = scene().create_object("o");
    Probe& probe = o.add_component<Probe>();
    Crate& crate = o.add_component<Crate>();
    // The first question for each pair fills the class's table; the second reads it.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(o.get_component<Probe>(), &probe);
        EXPECT_EQ(o.get_component<Crate>(), &crate);
        EXPECT_EQ(o.get_component<Weight>(), static_cast<Weight*>(&crate));
        EXPECT_EQ(o.get_component<Weight>()->kg, 3);
        EXPECT_EQ(o.get_component<Behaviour>(), static_cast<Behaviour*>(&probe));
        EXPECT_EQ(o.get_component<Component>(), static_cast<Component*>(&probe));
        EXPECT_EQ(o.get_component<Unused>(), nullptr);
        EXPECT_EQ(o.get_components<Behaviour>(), (std::vector<Behaviour*>{&probe, &crate}));
    }
}

// The lists systems read each frame give what a search of the scene gives, in the same order.
TEST_F(EngineTest, SceneListsFollowComponentsAsTheyComeAndGo) {
    const auto same_as_search = [this](bool include_inactive) {
        std::vector<Probe*> listed;
        scene().collect_components(listed, include_inactive);
        return listed == scene().find_components<Probe>(include_inactive);
    };
    SceneObject& first = scene().create_object("first");
    SceneObject& second = scene().create_object("second", &first);
    second.add_component<Probe>();
    EXPECT_TRUE(same_as_search(false));  // the list starts here
    // Added later to an earlier object: listed before the later object's.
    first.add_component<Probe>();
    second.add_component<Probe>();
    first.add_component<Probe>();
    EXPECT_TRUE(same_as_search(false));
    std::vector<Probe*> listed;
    scene().collect_components(listed);
    EXPECT_EQ(listed.size(), 4u);

    second.set_active(false);
    EXPECT_TRUE(same_as_search(false));
    EXPECT_TRUE(same_as_search(true));
    second.set_active(true);
    scene().destroy(*first.get_component<Probe>());
    EXPECT_TRUE(same_as_search(false));  // gone at once, though destroyed at the end of the frame
    frames(1);
    EXPECT_TRUE(same_as_search(true));
    scene().collect_components(listed);
    EXPECT_EQ(listed.size(), 3u);

    // A kept-alive object goes into the next scene's lists.
    SceneObject& kept = scene().create_object("kept");
    kept.set_keep_alive(true);
    Probe& kept_probe = kept.add_component<Probe>();
    engine_->scenes().load_now("second");
    scene().collect_components(listed);
    ASSERT_EQ(listed.size(), 2u);  // the scene's own, then the newcomer from the last one
    EXPECT_EQ(listed.back(), &kept_probe);
    EXPECT_TRUE(same_as_search(true));
}

}  // namespace
