// When tweens and delayed calls start, loop, end and run their actions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_builder.hpp"
#include "tween_fixture.hpp"

using engine::Ease;
using engine::TweenId;
namespace tween = engine::tween;
using tween_test::TweenTest;

namespace {

// Shorthand for the one coordinate most tests here move.
float local_x(const engine::SceneObject& o) {
    return o.transform().local_position().x;
}

TEST_F(TweenTest, ZeroDurationEndsAtTheNextUpdateNotAtOnce) {
    auto& o = make();
    int completed = 0;
    int chained_completed = 0;
    tween::move_local_x(o, 5, 0).on_complete([&] {
        ++completed;
        // Started inside an update: it waits for the next one too.
        tween::alpha(o, 0, 0).on_complete([&] { ++chained_completed; });
    });
    // Starting a tween neither writes the value nor runs an action, whatever its length.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(local_x(o), 0);
    frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(local_x(o), 5);
    // The tween started by the completion must not be picked up by the same update. Otherwise a
    // completion that starts its own tween again could keep one update from ending.
    EXPECT_EQ(chained_completed, 0);
    frames(1);
    EXPECT_EQ(chained_completed, 1);
    EXPECT_EQ(completed, 1);
}

// Starts a zero-length tween and a 0.2 s call from its first on_frame, noting the game clock.
class Starter : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<Starter>("Starter"); }
    // A value of -1 means it has not happened yet; the clock itself does not go below 0.
    double started_at = -1, instant_at = -1, call_at = -1;
    void on_frame() override {
        // Starts the two tweens on the first frame and ignores later ones.
        if (started_at >= 0) return;
        // time is a reference, so the lambdas' captures refer to the engine's clock and not to a
        // local that is gone when on_frame returns.
        auto& time = engine::Engine::current().time();
        started_at = time.time;
        tween::scale(object(), 0.0f, 0).on_complete([this, &time] { instant_at = time.time; });
        tween::call(0.2, [this, &time] { call_at = time.time; });
    }
};

TEST_F(TweenTest, TimeCountsFromTheCallNotFromTheTweenStage) {
    auto& starter = make().add_component<Starter>();
    frames(1);
    // on_frame runs outside the tween update, so unlike a tween started in a completion this one
    // ends in the same frame.
    EXPECT_EQ(starter.instant_at, starter.started_at);  // the same frame's tween update
    // 0.2 s are 12 frames counted from the frame that made the call. After 11 of them it must
    // still be waiting, and the next one runs it.
    frames(11);
    EXPECT_LT(starter.call_at, 0);
    frames(1);
    EXPECT_NEAR(starter.call_at - starter.started_at, 0.2, 1e-9);
}

TEST_F(TweenTest, DelayThenPingPongTwiceEndsWhereItBegan) {
    auto& o = make();
    int passes = 0;
    bool done = false;
    tween::move_local_x(o, 10, 0.5).delay(0.25).ping_pong(2).on_pass([&] { ++passes; }).on_complete([&] {
        done = true;
    });
    // The delay is over but the move has covered no distance yet.
    run_for(0.25);
    EXPECT_NEAR(local_x(o), 0, 1e-4);
    run_for(0.25);
    EXPECT_NEAR(local_x(o), 5, 1e-3);  // linear by default
    run_for(0.25);
    EXPECT_NEAR(local_x(o), 10, 1e-4);
    run_for(0.25);
    EXPECT_NEAR(local_x(o), 5, 1e-3);  // on the way back
    run_for(0.25);
    EXPECT_NEAR(local_x(o), 0, 1e-4);
    // 1.25 s have passed: the delay, one leg out and one leg back. on_pass counts single legs, so
    // a round trip counts two.
    EXPECT_EQ(passes, 2);
    // 59 more frames reach about 2.233 s, one frame short of the end at 2.25 s.
    frames(59);
    EXPECT_FALSE(done);
    frames(1);  // 0.25 + 4 legs of 0.5
    EXPECT_TRUE(done);
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(local_x(o), 0);
    EXPECT_FALSE(tween::is_tweening(o));
}

TEST_F(TweenTest, RepeatStartsEachPassFromTheStartValue) {
    auto& o = make();
    bool done = false;
    tween::move_local_x(o, 10, 0.5).repeat(3).on_complete([&] { done = true; });
    // The first pass ended at 0.5 s, so this is the middle of the second, measured again from 0.
    run_for(0.75);
    EXPECT_NEAR(local_x(o), 5, 1e-3);
    // Now at 1.45 s of the 1.5 s that three passes take.
    run_for(0.7);
    EXPECT_FALSE(done);
    run_for(0.05);
    EXPECT_TRUE(done);
    // The last pass stays at its end value instead of jumping back to the start as the earlier
    // ones did.
    EXPECT_EQ(local_x(o), 10);
}

TEST_F(TweenTest, ForeverLoopsNeverComplete) {
    auto& o = make();
    bool done = false;
    // Without a count the loop has no last pass, so the completion has no moment to run. The 10 s
    // below cover 50 round trips.
    tween::scale(o, 2.0f, 0.1).ease(Ease::in_sine).ping_pong().on_complete([&] { done = true; });
    run_for(10);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tween::is_tweening(o));
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensAndCallsButNotUnscaledOnes) {
    auto& o = make();
    auto& real = make("real");
    int calls = 0;
    tween::move_local_x(o, 10, 1);
    // Starts level with the scaled move, so any difference after the pause comes from unscaled().
    tween::move_local_x(real, 10, 1).unscaled();
    run_for(0.5);
    EXPECT_NEAR(local_x(o), 5, 1e-3);

    engine_->set_time_scale(0);
    tween::call(0.1, [&] { ++calls; });
    tween::alpha(o, 0, 0).on_complete([&] { ++calls; });  // even a zero-length tween waits
    // This steps 120 frames during which the game clock stands still, while the unscaled move
    // finishes its second half.
    run_for(2);
    EXPECT_NEAR(local_x(o), 5, 1e-3);
    EXPECT_EQ(local_x(real), 10);
    EXPECT_EQ(calls, 0);

    engine_->set_time_scale(1);
    // The first running frame ends the zero-length tween. The delayed call still needs most of its
    // 0.1 s, so the count is 1.
    frames(1);
    EXPECT_EQ(calls, 1);
    // Together with the frame above this passes the 0.5 s the move had left when the game was
    // paused.
    run_for(0.5);
    EXPECT_EQ(local_x(o), 10);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, HalfTimeScaleHalvesTheSpeed) {
    auto& o = make();
    engine_->set_time_scale(0.5f);
    tween::move_local_x(o, 10, 1);
    // 60 frames at half scale advance the game clock by 0.5 s, which is half of the move.
    run_for(1);
    EXPECT_NEAR(local_x(o), 5, 1e-3);
}

TEST_F(TweenTest, CompletionsInOneUpdateRunInStartOrder) {
    auto& a = make("a");
    std::vector<std::string> order;
    // All end at 0.5 s; the first one started is also the last to begin moving.
    tween::move_local_x(a, 1, 0.1).delay(0.4).on_complete([&] { order.push_back("late start"); });
    tween::call(0.5, [&] { order.push_back("call"); });
    tween::value(0.0f, 1.0f, 0.5, [](float) {}).on_complete([&] { order.push_back("value"); });
    tween::scale(a, 3.0f, 0.25).delay(0.25).on_complete([&] { order.push_back("scale"); });
    // All four reach 0.5 s by different sums, such as 0.4 + 0.1 and 0.25 + 0.25, so rounding must
    // not push one of them into the next update.
    run_for(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"late start", "call", "value", "scale"}));
}

TEST_F(TweenTest, IdsAreNeverReused) {
    auto& o = make();
    std::set<TweenId> seen;
    TweenId first = tween::move_local_x(o, 1, 0.1);
    // Frees the first id at once, so a scheme that hands out freed ids again would give it to a
    // tween below.
    tween::cancel(first);
    seen.insert(first);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i) {
            // Mixes attached calls with zero-length rotations, because ids have to be unique
            // across kinds and not just within one.
            TweenId id = i % 2 ? tween::call(o, 0.05, [] {}).id() : tween::rotate_by(o, 90, 0).id();
            // insert() reports false for an id that is already in the set.
            EXPECT_TRUE(seen.insert(id).second);
            // 0 is kept for an id that was never set; a later test cancels it.
            EXPECT_GT(id, 0u);
        }
        seen.insert(tween::sequence().id());
        // Lets this round's calls and rotations end, so that the next round starts after their ids
        // have been given up.
        run_for(0.2);
    }
    // The first id is long gone: cancelling it touches nothing new.
    TweenId fresh = tween::move_local_x(o, 5, 1);
    tween::cancel(first);
    EXPECT_TRUE(tween::is_tweening(fresh));
    EXPECT_FALSE(tween::is_tweening(first));
}

TEST_F(TweenTest, CancellingAnUnsetOrFinishedIdTouchesNoOtherTween) {
    auto& o = make();
    int completions = 0;
    // Over by the time the move below starts, so this id is stale when it is cancelled.
    TweenId finished = tween::call(0.1, [] {});
    run_for(0.2);
    tween::move_local_x(o, 10, 1).on_complete([&] { ++completions; });
    tween::cancel(TweenId{0});  // an id field that was never set
    tween::cancel(finished);
    EXPECT_FALSE(tween::is_tweening(TweenId{0}));
    // The move is the one live tween. Had either cancel hit it by mistake, its completion would be
    // missing and the count would stay 0.
    run_for(1.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CancellingRunsNoActionAndLeavesTheValue) {
    auto& o = make();
    auto& other = make("other");
    int completions = 0;
    TweenId by_id = tween::move_local_x(o, 10, 1).on_complete([&] { ++completions; });
    // On another object, and due in the same frame as the cancel below. It shows that cancelling
    // by id leaves unrelated calls alone.
    tween::call(other, 0.5, [&] { ++completions; });
    run_for(0.5);
    EXPECT_TRUE(tween::is_tweening(by_id));
    tween::cancel(by_id);
    EXPECT_FALSE(tween::is_tweening(by_id));
    // The move is cut halfway. The value must neither jump to the end nor return to the start.
    float left_at = local_x(o);
    run_for(1);
    EXPECT_EQ(local_x(o), left_at);
    EXPECT_EQ(completions, 1);  // only the call on the other object

    tween::move_local_y(o, 3, 0.2).on_complete([&] { ++completions; });
    tween::call(0.2, [&] { ++completions; });
    tween::cancel_all();
    // The count is already 0 before another update has run.
    EXPECT_EQ(tweens().count(), 0u);
    run_for(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CancelByObjectInsideACompletion) {
    auto& o = make();
    auto& other = make("other");
    std::vector<std::string> ran;
    // Both end in the same update; the first cancels everything on the object, the second with it.
    tween::move_local_x(o, 1, 0.5).on_complete([&] {
        ran.push_back("first");
        // The second move has reached its end in this update too but has not yet run its
        // completion, so the cancel must still silence it.
        tween::cancel(o);
        // Started after the cancel, so it survives it.
        tween::call(o, 0.1, [&] { ran.push_back("restarted"); });
    });
    tween::move_local_y(o, 1, 0.5).on_complete([&] { ran.push_back("second"); });
    tween::call(o, 2, [&] { ran.push_back("call"); });
    // Started after the cancelled ones on another object, so it must still be processed although
    // entries before it were dropped during the update.
    tween::move_local_x(other, 1, 0.5).on_complete([&] { ran.push_back("other"); });
    run_for(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "other"}));
    // Time reaches 2.5 s, past the 2 s at which the cancelled call would have run and the 0.6 s of
    // the restarted one.
    run_for(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "other", "restarted"}));
}

TEST_F(TweenTest, AttachedCallsGoWithTheirObjectFreeCallsStay) {
    auto& o = make();
    std::vector<std::string> ran;
    tween::call(o, 0.3, [&] { ran.push_back("attached"); });
    tween::call(0.3, [&] { ran.push_back("free"); });
    EXPECT_TRUE(tween::is_tweening(o));
    // Cancelling by object reaches calls attached to it as well as its moves. The free call has no
    // object and keeps its time.
    tween::cancel(o);
    EXPECT_FALSE(tween::is_tweening(o));
    run_for(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"free"}));
}

TEST_F(TweenTest, RepeatedCallRunsEveryPassEvenWithinOneLongFrame) {
    int runs = 0;
    tween::call(0.02, [&] { ++runs; }).repeat(30);
    // 15 passes of 0.02 s fit into 0.3 s, although a frame lasts about 0.017 s and some frames
    // therefore complete no pass.
    run_for(0.3);
    EXPECT_EQ(runs, 15);
    engine_->run_frame(1.0);  // a stall covers the other fifteen
    EXPECT_EQ(runs, 30);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensSilently) {
    auto& o = make();
    int actions = 0;
    tween::move_local_x(o, 10, 0.5).on_update([&] { ++actions; }).on_complete([&] { ++actions; });
    tween::call(o, 0.1, [&] { ++actions; });
    scene().destroy(o);
    frames(1);  // destruction happens at the end of this frame, after the tween stage
    // The object still exists during that frame's tween update, so on_update may have run once.
    // The test compares with this count and not with 0.
    int after_first_frame = actions;
    run_for(1);
    EXPECT_EQ(actions, after_first_frame);
    EXPECT_EQ(tweens().count(), 0u);
}

// When first active, starts a 0.2 s delayed call attached to no object that reads the timer itself.
class Timer : public engine::Behaviour {
  public:
    static engine::TypeInfo describe() { return engine::describe<Timer>("Timer"); }
    static inline std::vector<std::string> rang;  // class-wide: outlives every timer
    std::string label;
    void on_first_active() override {
        // The lambda holds a plain pointer to this timer. Naming the timer as owner ends the call
        // when the timer is destroyed; without it the lambda would read a label that no longer
        // exists.
        tween::call(0.2, [this] { rang.push_back(label); }).owned_by(*this);
    }
};

TEST_F(TweenTest, RestartWithinADelayDropsTheOldSceneOwnersCalls) {
    // The log is static and would otherwise keep lines from an earlier test in the same run.
    Timer::rang.clear();
    // The label is read when the call rings, so it may be set after the component has been added.
    make().add_component<Timer>().label = "first";
    run_for(0.1);
    // The restart: a fresh copy of the scene replaces the running one within the delay.
    auto copy = std::make_unique<engine::Scene>("copy");
    copy->create_object("o").add_component<Timer>().label = "copy";
    // Ownership of the copy moves to the engine. The old scene's call has run for 0.1 of its 0.2 s
    // here and must end with its owner.
    engine_->scenes().set_active(std::move(copy));
    // Long enough for both calls to ring, so a surviving old call would show up as "first".
    run_for(0.4);
    EXPECT_EQ(Timer::rang, (std::vector<std::string>{"copy"}));
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, DestroyedOwnerEndsTweensAttachedElsewhereEvenWhilePaused) {
    // The timer also starts its own 0.2 s call when it becomes active. That call belongs to it too
    // and must be gone before the count can reach 0.
    auto& owner = make("owner").add_component<Timer>();
    auto& driven = make("driven");
    int actions = 0;
    tween::move_local_x(driven, 10, 0.5).owned_by(owner).on_complete([&] { ++actions; });
    tween::call(driven, 0.3, [&] { ++actions; }).owned_by(owner);
    // Three frames are 0.05 s, so the move has covered about 1 of its 10 units, and neither the
    // call at 0.3 s nor the completion is due.
    frames(3);
    engine_->set_time_scale(0);
    scene().destroy(owner.object());
    frames(2);
    EXPECT_EQ(tweens().count(), 0u);  // gone at once, not left waiting for the game to resume
    engine_->set_time_scale(1);
    run_for(1);
    EXPECT_EQ(actions, 0);
    const float x = driven.transform().local_position().x;
    EXPECT_GT(x, 0);  // it had moved and simply stopped there
    EXPECT_LT(x, 10);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto& o = make();
    bool started = false;
    tween::move_local_x(o, 10, 0.5).delay(0.5).on_start([&] { started = true; });
    run_for(0.25);
    // Moves the object during the delay. The tween must not hold it at 0 or write over this.
    o.transform().set_local_position(engine::Vec3{4, 0, 0});
    run_for(0.2);
    EXPECT_FALSE(started);
    // Time is now 0.75 s. Halfway from 4 to 10 is 7; a start read when the tween was created would
    // give 5.
    run_for(0.3);  // 0.25 s into the move from 4
    EXPECT_TRUE(started);
    EXPECT_NEAR(local_x(o), 7, 1e-3);
}

TEST_F(TweenTest, NoTweenSystemIsAClearError) {
    // The fixture's engine with its tween system goes first, so the call below cannot find that
    // system. The engine made next has none.
    engine_.reset();
    engine::Engine bare;
    auto& o = bare.scene().create_object("o");
    EXPECT_THROW(tween::move(o, engine::Vec2{1, 1}, 1), std::logic_error);
}

}  // namespace
