// Timed shows: steps at their offsets, within one frame, and cancelled together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace tween = engine::tween;
using tween_test::TweenTest;

namespace {

// One logged action and the clock reading at the moment it ran.
struct Step {
    std::string name;
    double at;
};

class SequenceTest : public TweenTest {
  protected:
    // Builds an action that appends to steps when it runs, so the order of steps is the order of
    // execution and not the order in which the sequence was put together. The name is copied into
    // the lambda because the action runs frames later.
    std::function<void()> mark(const std::string& name) {
        return [this, name] { steps.push_back({name, engine_->time().time}); };
    }
    // Never early, and late by less than one frame.
    void expect_at(const Step& step, double expected) {
        // The 1e-9 on both bounds absorbs the rounding that builds up when frame times are summed.
        SCOPED_TRACE(step.name);
        EXPECT_GE(step.at, expected - 1e-9);
        EXPECT_LT(step.at, expected + kFrame + 1e-9);
    }
    std::vector<Step> steps;
};

TEST_F(SequenceTest, ResultsShowStepsLandWithinOneFrame) {
    auto& star = make("star");
    int counted = 0;
    const int score = 30;
    auto show = tween::sequence();
    // 30 passes of 0.02 s fill the first 0.6 s, and the completion runs once after the last of
    // them.
    show.append(tween::call(0.02, [&] { ++counted; }).repeat(score).on_complete(mark("count done")));
    show.append_interval(0.5).append_call(mark("celebration"));
    show.append_interval(0.4).append(
        tween::scale(star, 1.0f, 0.4).on_start(mark("star fall")).on_complete(mark("landed")));
    show.append_interval(0.5).append_call(mark("buttons"));
    // insert() takes an offset from the start of the sequence, so this runs at 0.05 while the
    // count is still going. It is added last but logged first, and it adds nothing to the
    // duration.
    show.insert(0.05, tween::call(0, mark("inserted")));
    EXPECT_NEAR(show.duration(), 0.6 + 0.5 + 0.4 + 0.4 + 0.5, 1e-9);

    run_for(3);
    EXPECT_EQ(counted, score);
    ASSERT_EQ(steps.size(), 6u);
    expect_at(steps[0], 0.05);
    expect_at(steps[1], 0.6);
    expect_at(steps[2], 1.1);
    expect_at(steps[3], 1.5);
    expect_at(steps[4], 1.9);
    expect_at(steps[5], 2.4);
    EXPECT_FALSE(tween::is_tweening(show));
}

TEST_F(SequenceTest, CancellingTheSequenceCancelsEveryStep) {
    auto& o = make();
    auto show = tween::sequence();
    show.append(tween::move_local_x(o, 5, 0.5))
        .append_call(mark("after move"))
        .append_interval(1)
        .append_call(mark("late"));
    // The move ended at 0.5 and its call has run. The sequence is now inside the interval that
    // lasts until 1.5, so cancelling must also drop a step that has not begun.
    run_for(0.75);
    EXPECT_TRUE(tween::is_tweening(show));
    tween::cancel(show);
    EXPECT_FALSE(tween::is_tweening(show));
    run_for(2);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].name, "after move");
}

TEST_F(SequenceTest, OwnDelaysCountFromTheirPlaceAndForeverLoopsRunAlongside) {
    auto& o = make();
    auto show = tween::sequence();
    // A loop without an end takes up just its 0.2 s delay in the sequence. The move is therefore
    // placed at 0.2, starts after its own delay at 0.3 and ends at 0.6.
    show.append(tween::rotate_by(o, 10, 0.1).ping_pong().delay(0.2));
    show.append(tween::move_local_y(o, 1, 0.3).delay(0.1).on_start(mark("move")));
    EXPECT_NEAR(show.duration(), 0.2 + 0.1 + 0.3, 1e-9);
    run_for(1);
    ASSERT_EQ(steps.size(), 1u);
    expect_at(steps[0], 0.3);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhilePaused) {
    // The scaled clock stands still from here on, so the action below notes unscaled_time instead
    // of using mark().
    engine_->set_time_scale(0);
    auto show = tween::sequence().unscaled();
    show.append_interval(0.3).append_call([&] {
        steps.push_back({"paused call", engine_->time().unscaled_time});
    });
    run_for(0.5);
    ASSERT_EQ(steps.size(), 1u);
    expect_at(steps[0], 0.3);
}

}  // namespace
