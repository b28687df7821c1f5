/*
 * Checks when a behaviour's callbacks run: creation, enabling, the one-time start, physics steps,
 * frame work and destruction, and how routines wait and end. The tests build objects in the
 * fixture's scene, advance it with frames(n) at 1/60 s a frame, then read the callbacks back from
 * the static list Probe::events or from counters on the probe. Entries have the form
 * "object:event", and events_of picks out one object's share in order. Positions in that share
 * matter, because several tests index into it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

using engine::Ref;
using engine::SceneObject;
using test_support::EngineTest;
using test_support::Probe;

namespace {

std::vector<std::string> events_of(const std::string& name) {
    std::vector<std::string> out;
    // rfind with position 0 matches at the start of the entry alone, so a name found further in
    // does not count; for object "a", the entry "a:frame" gives "frame".
    for (const auto& e : Probe::events)
        if (e.rfind(name + ":", 0) == 0) out.push_back(e.substr(name.size() + 1));
    return out;
}

// Spawns a probe on a new object from inside another behaviour's frame.
class Spawner : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<Spawner>("Spawner"); }
    bool done = false;
    void on_frame() override {
        // Without the flag a new object named late would appear on each frame and mix its events
        // into the first one's.
        if (done) return;
        done = true;
        scene().create_object("late").add_component<Probe>();
    }
};

}  // namespace

TEST_F(EngineTest, FirstActiveComesBeforeAnyFrameOrPhysicsWork) {
    scene().create_object("a").add_component<Probe>();
    frames(2);  // 2/60 s: one physics step of 0.02 s
    auto ev = events_of("a");
    ASSERT_GE(ev.size(), 4u);
    EXPECT_EQ(ev[0], "create");
    EXPECT_EQ(ev[1], "enable");
    EXPECT_EQ(ev[2], "first_active");
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "first_active"), 1);
    // Within a frame: physics steps, then frame, then after-frame.
    auto step = std::find(ev.begin(), ev.end(), "step");
    // Asserted, since the next two checks read the entries after the step and must not start from
    // end().
    ASSERT_NE(step, ev.end());
    EXPECT_EQ(*(step + 1), "frame");
    EXPECT_EQ(*(step + 2), "after");
}

TEST_F(EngineTest, ObjectCreatedMidFrameStartsBeforeItsFirstWork) {
    scene().create_object("spawner").add_component<Spawner>();
    frames(1);
    // Created during on_frame: it skips that frame's on_frame but starts before its after-frame.
    EXPECT_EQ(events_of("late"), (std::vector<std::string>{"create", "enable", "first_active", "after"}));
    frames(1);
    // Two frames make 2/60 s, enough for one physics step, so index 4 is that step and index 5 the
    // first on_frame.
    EXPECT_EQ(events_of("late").at(5), "frame");
}

TEST_F(EngineTest, InactiveObjectsDoNothingUntilActivated) {
    SceneObject& parent = scene().create_object("parent");
    parent.set_active(false);
    SceneObject& child = scene().create_object("child", &parent);
    Probe& probe = child.add_component<Probe>();
    frames(3);
    // Creation is reported even under an inactive parent; enabling and starting wait until the
    // parent is active too.
    EXPECT_EQ(events_of("child"), std::vector<std::string>{"create"});
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_TRUE(child.active_self());

    parent.set_active(true);
    frames(1);
    EXPECT_EQ(probe.frames, 1);
    EXPECT_EQ(events_of("child").at(2), "first_active");

    child.set_active(false);
    frames(2);
    EXPECT_EQ(probe.frames, 1);
    EXPECT_EQ(events_of("child").back(), "disable");
    // A second activation does not start it again.
    child.set_active(true);
    frames(1);
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "child:first_active"), 1);
}

TEST_F(EngineTest, DestroyIsDeferredToEndOfFrameAndRefsReadEmpty) {
    SceneObject& parent = scene().create_object("parent");
    SceneObject& child = scene().create_object("child", &parent);
    Probe& probe = child.add_component<Probe>();
    Ref<SceneObject> parent_ref(&parent), child_ref(&child);
    Ref<Probe> probe_ref(&probe);
    frames(1);

    scene().destroy(parent);
    EXPECT_TRUE(child_ref);  // still there until the frame ends
    EXPECT_TRUE(parent.destroying());
    // Searches skip the child as soon as its parent is marked, while references stay valid until
    // the flush.
    EXPECT_EQ(scene().find("child"), nullptr);
    scene().flush_destroyed();
    EXPECT_FALSE(parent_ref);
    EXPECT_FALSE(child_ref);
    EXPECT_FALSE(probe_ref);
    EXPECT_EQ(events_of("child").back(), "destroy");
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(EngineTest, DestroyedBehaviourGetsNoMoreFrames) {
    Probe& p = scene().create_object("a").add_component<Probe>();
    frames(1);
    scene().destroy(p.object());
    // Cleared after the destroy call, so the disable and destroy compared below are known to come
    // from the frames that follow.
    Probe::events.clear();
    frames(2);
    EXPECT_EQ(events_of("a"), (std::vector<std::string>{"disable", "destroy"}));
}

TEST_F(EngineTest, TimeScaleZeroPausesPhysicsAndScaledTime) {
    Probe& p = scene().create_object("a").add_component<Probe>();
    frames(60);
    // 60 frames of 1/60 s make 1 s, and 1 / 0.02 gives 50 steps.
    EXPECT_EQ(p.steps, 50);
    EXPECT_NEAR(engine_->time().time, 1.0, 1e-9);
    engine_->set_time_scale(0);
    frames(60);
    EXPECT_EQ(p.steps, 50);
    EXPECT_EQ(p.frames, 120);  // frame work still runs
    EXPECT_NEAR(engine_->time().time, 1.0, 1e-9);
    EXPECT_NEAR(engine_->time().unscaled_time, 2.0, 1e-9);
    EXPECT_EQ(engine_->time().delta, 0.0);
    engine_->set_time_scale(1);
    frames(60);
    // The pause left no backlog: the last 60 frames add their own 50 steps and nothing for the
    // paused second.
    EXPECT_EQ(p.steps, 100);
}

namespace {
class Waiter : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<Waiter>("Waiter"); }
    // Each mark pairs a label with the frame number at which the routine reached it.
    std::vector<std::pair<std::string, std::uint64_t>> marks;
    bool go = false;
    engine::Routine run() {
        marks.push_back({"start", engine::Engine::current().time().frame});
        co_await engine::next_frame();
        marks.push_back({"next", engine::Engine::current().time().frame});
        co_await engine::seconds(0.5);
        marks.push_back({"half", engine::Engine::current().time().frame});
        co_await engine::until([this] { return go; });
        marks.push_back({"go", engine::Engine::current().time().frame});
    }
};
}  // namespace

TEST_F(EngineTest, RoutinesWaitFramesDurationsAndConditions) {
    Waiter& w = scene().create_object("w").add_component<Waiter>();
    w.start_routine(w.run());
    frames(1);
    frames(1);
    EXPECT_EQ(w.marks.back(), (std::pair<std::string, std::uint64_t>{"next", 2}));
    frames(30);
    // 0.5 s at 60 frames a second is 30 frames, counted from the mark at frame 2.
    EXPECT_EQ(w.marks.back(), (std::pair<std::string, std::uint64_t>{"half", 32}));
    engine_->set_time_scale(0);  // a paused game does not finish scaled waits
    w.go = true;
    frames(5);
    EXPECT_EQ(w.marks.back().first, "go");  // a condition does not depend on time
    EXPECT_EQ(w.marks.size(), 4u);
}

namespace {
// Counts its resumptions outside any behaviour, so the count can be read after its owner is gone.
engine::Routine count_frames(std::shared_ptr<int> resumed) {
    // The loop has no exit, so the coroutine frame and its copy of the pointer go away when the
    // routine is destroyed from outside.
    for (;;) {
        co_await engine::next_frame();
        ++*resumed;
    }
}
}  // namespace

TEST_F(EngineTest, RoutineEndsWithItsObject) {
    Waiter& w = scene().create_object("w").add_component<Waiter>();
    auto resumed = std::make_shared<int>(0);
    w.start_routine(count_frames(resumed));
    frames(3);
    const int before = *resumed;
    EXPECT_GT(before, 0);
    scene().destroy(w.object());
    frames(40);
    EXPECT_EQ(*resumed, before);        // never resumed once its object was on the way out
    EXPECT_EQ(resumed.use_count(), 1);  // and its frame, with the copy it held, is freed
}
