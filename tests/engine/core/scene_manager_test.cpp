/*
 * Checks how one scene replaces another: at once with load_now, at the end of the frame with load,
 * and in the background with load_async. A background load first prepares the new scene, reports
 * 0.9 and waits for permission to activate; the swap then comes with a frame. The tests use the
 * scene files basic and second, where finding hero or newcomer tells which is running. The count
 * of "newcomer:create" events shows whether a prepared copy came to life.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

using test_support::EngineTest;
using test_support::Probe;

// The parameter says whether loading is threaded; both ways must give the same results.
class HeldLoad : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldLoad, HoldsAtNinetyPercentUntilReleasedThenSwapsKeepingState) {
    const bool threaded = GetParam();
    engine_->scenes().set_threaded(threaded);
    engine_->scenes().load_now("basic");
    engine::SceneObject& keeper = scene().create_object("gramec_melodia");
    keeper.add_component<Probe>();
    keeper.set_keep_alive(true);
    engine::Ref<engine::SceneObject> keeper_ref(&keeper);
    Probe::class_counter = 42;
    frames(1);

    auto load = engine_->scenes().load_async("second", false);
    // The number of frames a worker needs is not fixed, so poll, with a bound that keeps a stuck
    // load from hanging the test.
    for (int i = 0; i < 100000 && !load->prepared(); ++i) {
        frames(1);
        if (threaded) std::this_thread::yield();
    }
    ASSERT_TRUE(load->prepared());
    frames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(engine_->scenes().active_name(), "basic");
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "newcomer:create"), 0);

    load->set_allow_activation(true);
    frames(1);
    EXPECT_TRUE(load->is_done());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine_->scenes().active_name(), "second");
    EXPECT_NE(scene().find("newcomer"), nullptr);
    EXPECT_EQ(scene().find("hero"), nullptr);
    ASSERT_TRUE(keeper_ref);
    // The keeper is still the same object, yet it now belongs to the new scene.
    EXPECT_EQ(&keeper_ref->scene(), &scene());
    EXPECT_EQ(Probe::class_counter, 42);
    EXPECT_LT(engine_->time().time_since_scene_load(), 1e-9);
    frames(1);
    // The swap came at the end of the previous frame, so this is the newcomer's first on_frame.
    EXPECT_EQ(scene().find("newcomer")->get_component<Probe>()->frames, 1);
    EXPECT_GT(keeper_ref->get_component<Probe>()->frames, 1);
}

INSTANTIATE_TEST_SUITE_P(ThreadedAndNot, HeldLoad, ::testing::Bool());

TEST_F(EngineTest, FailedBackgroundLoadLeavesTheSceneRunning) {
    expect_error("missing_scene.json: cannot open file");
    engine_->scenes().set_threaded(false);
    engine_->scenes().load_now("basic");
    auto load = engine_->scenes().load_async("missing_scene");
    frames(2);
    EXPECT_TRUE(load->failed());
    EXPECT_NE(load->error().find("missing_scene"), std::string::npos);
    EXPECT_EQ(engine_->scenes().active_name(), "basic");
}

TEST_F(EngineTest, PlainLoadSwapsAtEndOfFrame) {
    engine_->scenes().load_now("basic");
    engine_->scenes().load("second");
    EXPECT_EQ(engine_->scenes().active_name(), "basic");
    frames(1);
    EXPECT_EQ(engine_->scenes().active_name(), "second");
    // The missing file is reported by the call itself, without waiting for a frame; a background
    // load reports it through failed() and error() instead.
    EXPECT_THROW(engine_->scenes().load("missing_scene"), engine::LoadError);
}

TEST_F(EngineTest, HeldLoadIsAbandonedWhenItsSceneIsReplaced) {
    engine_->scenes().set_threaded(false);
    engine_->scenes().load_now("basic");
    auto held = engine_->scenes().load_async("second", false);
    frames(2);
    ASSERT_TRUE(held->prepared());
    engine_->scenes().load("second");  // leaving by another road
    frames(1);
    EXPECT_TRUE(held->failed());
    frames(1);
    EXPECT_TRUE(held->is_done());
    // The abandoned copy never came to life.
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "newcomer:create"), 1);
    // Permission given after the load was abandoned must not bring on a second swap.
    held->set_allow_activation(true);
    frames(2);
    EXPECT_EQ(engine_->scenes().active_name(), "second");
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "newcomer:create"), 1);
}

TEST_F(EngineTest, RepeatableTimingSettlesABackgroundLoadAtTheEndOfTheFrameThatStartedIt) {
    engine_->scenes().set_repeatable_timing(true);
    engine_->scenes().load_now("basic");
    auto held = engine_->scenes().load_async("second", false);
    // However fast the worker is, nothing of it shows before the frame ends.
    EXPECT_FALSE(held->prepared());
    EXPECT_EQ(held->progress(), 0.0f);
    frames(1);
    EXPECT_TRUE(held->prepared());
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    held->set_allow_activation(true);
    frames(1);
    EXPECT_EQ(engine_->scenes().active_name(), "second");

    auto released = engine_->scenes().load_async("basic");
    frames(1);
    EXPECT_EQ(engine_->scenes().active_name(), "basic")
        << "a load released from the start swaps in its first frame";
}

TEST_F(EngineTest, ASwappedInSceneStartsItsPhysicsClockAfresh) {
    engine_->scenes().load_now("basic");
    engine_->run_frame(0.035);  // one step, 0.015 s left over
    engine_->scenes().load("second");
    engine_->run_frame(0.001);  // swaps at its end
    const Probe& newcomer = *scene().find("newcomer")->get_component<Probe>();
    // With the old scene's time carried over, the clock would stand at 0.015 + 0.001 + 0.019 =
    // 0.035 s and step; from zero it is at 0.019 s, just short of 0.02.
    engine_->run_frame(0.019);
    EXPECT_EQ(newcomer.steps, 0) << "the old scene's left-over time does not step the new one";
    engine_->run_frame(0.001);
    EXPECT_EQ(newcomer.steps, 1);
}
