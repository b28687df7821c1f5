// What each kind of tween drives, and how it reads its start.
#include <gtest/gtest.h>

#include "tween_fixture.hpp"

using engine::Color;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;
using tween_test::Paint;
using tween_test::Rect;
using tween_test::TweenTest;

namespace {

// Compares each axis with a tolerance, since world positions pass through the parent's rotation
// and scale and pick up rounding.
void expect_near(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(TweenTest, WorldMoveThroughAScaledRotatedParent) {
    auto& parent = make("parent");
    parent.transform().set_local_position(Vec3{10, 0, 0});
    parent.transform().set_local_scale({2, 2});
    parent.transform().set_local_rotation(90);
    auto& child = scene().create_object("child", &parent);
    // With a local x and y of 0 the child starts at the parent's position, so its world start is
    // (10, 0, 3).
    child.transform().set_local_position(Vec3{0, 0, 3});
    tween::move(child, Vec2{12, 4}, 0.5);  // keeps its depth
    run_for(0.25);
    // Halfway from (10, 0) to (12, 4) in world space, although the parent's turn and scale give
    // the child quite different local numbers.
    expect_near(child.transform().position(), {11, 2, 3});
    run_for(0.25);
    expect_near(child.transform().position(), {12, 4, 3});
}

TEST_F(TweenTest, PerAxisTweensLeaveTheOtherAxesToOthers) {
    auto& o = make();
    o.transform().set_local_position(Vec3{1, 2, 3});
    // Three tweens share one object for the same 0.2 s. Each may write just its own axis; writing
    // back a whole stored vector would undo the work of the others, and z must still be 3
    // afterwards.
    tween::move_local_x(o, 0, 0.2);
    tween::move_local_y(o, -0.4f, 0.2).ease(Ease::out_quad);
    tween::scale_y(o, 3, 0.2);
    run_for(0.2);
    expect_near(o.transform().local_position(), {0, -0.4f, 3});
    EXPECT_EQ(o.transform().local_scale(), (Vec2{1, 3}));

    // move_y works on the world position, which equals the local one here because the object has
    // no parent.
    tween::move_y(o, 5, 0.1);
    tween::scale_x(o, 0.5f, 0.1);
    run_for(0.1);
    expect_near(o.transform().position(), {0, 5, 3});
    EXPECT_EQ(o.transform().local_scale(), (Vec2{0.5f, 3}));
}

TEST_F(TweenTest, RotationToTakesTheShortWayRotationByCountsTurns) {
    auto& wiggle = make("wiggle");
    wiggle.transform().set_local_rotation(350);
    // The plain difference is -340 degrees, the short way is +20. Half time is therefore at 360,
    // which is 0, and not at 180.
    tween::rotate_to(wiggle, 10, 0.2);
    run_for(0.1);
    // Half a degree is added before normalising so that a tiny error below 0 cannot show up as an
    // angle close to 360.
    EXPECT_NEAR(engine::normalize_angle(wiggle.transform().local_rotation() + 0.5f), 0.5f,
                1e-3);  // through 0
    run_for(0.1);
    EXPECT_NEAR(wiggle.transform().rotation(), 10, 1e-3);

    auto& star = make("star");
    star.transform().set_local_rotation(30);
    int turns_seen = 0;
    float last = 30;
    tween::rotate_by(star, 3600, 0.4).on_update([&] {
        float now = star.transform().local_rotation();
        // Adds up the multiples of 360 passed since the last update: 30 / 360 gives 0 and 3630 /
        // 360 gives 10. At 150 degrees a frame some updates add 0 and others 1.
        turns_seen += static_cast<int>(now / 360) - static_cast<int>(last / 360);
        last = now;
    });
    run_for(0.4);
    // The local rotation is not wrapped, so ten turns from 30 read as 3630.
    EXPECT_NEAR(star.transform().local_rotation(), 3630, 1e-2);
    EXPECT_EQ(turns_seen, 10);
}

TEST_F(TweenTest, AlphaOfAnObjectOrItsWholeTree) {
    auto& root = make("cover");
    auto& child = scene().create_object("child", &root);
    auto& grandchild = scene().create_object("grandchild", &child);
    auto& root_paint = root.add_component<Paint>();
    auto& child_paint = child.add_component<Paint>();
    auto& grandchild_paint = grandchild.add_component<Paint>();
    child.set_active(false);  // inactive parts fade too
    // Gives the child another start than its parent, so the tree fade below has to read a start
    // for each object.
    child_paint.tint.a = 0.5f;

    tween::alpha(root, 0.2f, 0.5);
    run_for(0.5);
    EXPECT_NEAR(root_paint.tint.a, 0.2f, 1e-5);
    // alpha() drives the object itself and leaves its children alone.
    EXPECT_EQ(child_paint.tint.a, 0.5f);

    tween::alpha_tree(root, 0, 0.5);
    run_for(0.25);
    // Half time halves each start: 0.2 to 0.1, 0.5 to 0.25 and 1 to 0.5.
    EXPECT_NEAR(root_paint.tint.a, 0.1f, 1e-4);  // each from its own start
    EXPECT_NEAR(child_paint.tint.a, 0.25f, 1e-4);
    EXPECT_NEAR(grandchild_paint.tint.a, 0.5f, 1e-4);
    run_for(0.25);
    EXPECT_EQ(grandchild_paint.tint.a, 0);
    EXPECT_EQ(child_paint.tint.a, 0);
}

TEST_F(TweenTest, ColourAndAnchoredPositionGoThroughTheirTargets) {
    auto& o = make();
    auto& paint = o.add_component<Paint>();
    auto& rect = o.add_component<Rect>();
    rect.anchored = {100, -3000};
    // from() replaces the paint's current colour as the start, so half time is the mean of the two
    // colours given here: red 0.5, green 0.75 and alpha 0.5.
    tween::color(o, Color{0, 0.5f, 1, 0}, 0.5).from(Color{1, 1, 1, 1});
    // The two axes of one target run on different curves at once, so neither tween may overwrite
    // the other's coordinate.
    tween::move_anchored_y(o, 0, 0.5).ease(Ease::in_quad);
    tween::move_anchored_x(o, 0, 0.5);
    run_for(0.25);
    EXPECT_NEAR(paint.tint.r, 0.5f, 1e-4);
    EXPECT_NEAR(paint.tint.g, 0.75f, 1e-4);
    EXPECT_NEAR(paint.tint.a, 0.5f, 1e-4);
    EXPECT_NEAR(rect.anchored.x, 50, 1e-2);
    EXPECT_NEAR(rect.anchored.y, -2250, 1e-1);  // a quarter of the way at half time
    run_for(0.25);
    EXPECT_EQ(paint.tint, (Color{0, 0.5f, 1, 0}));
    EXPECT_EQ(rect.anchored, (Vec2{0, 0}));

    tween::move_anchored(o, {5, 6}, 0.1);
    run_for(0.1);
    EXPECT_EQ(rect.anchored, (Vec2{5, 6}));
}

TEST_F(TweenTest, ObjectWithoutTargetsStillKeepsTime) {
    auto& o = make();
    bool done = false;
    // There is no Paint on this object, so nothing can be faded. The tween must still last its 0.1
    // s and complete, or anything chained to it would never run.
    tween::alpha(o, 0, 0.1).on_complete([&] { done = true; });
    run_for(0.1);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, PlainValuesFollowTheirCurveAndMayBeAttached) {
    auto& camera = make("camera");
    float offset = 0;
    Vec2 extra{};
    tween::value(camera, 0.0f, 2.0f, 1.2, [&](float v) { offset = v; }).ease(Ease::out_sine);
    tween::value(Vec2{0, 0}, Vec2{4, -2}, 1.2, [&](Vec2 v) { extra = v; });
    run_for(0.6);
    // out_sine gives 0.7071 at half time, scaled by the end value of 2.
    EXPECT_NEAR(offset, 2 * 0.7071068f, 1e-4);
    EXPECT_NEAR(extra.x, 2, 1e-4);
    tween::cancel(camera);  // the attached value stops, the free one goes on
    run_for(0.6);
    EXPECT_NEAR(offset, 2 * 0.7071068f, 1e-4);
    EXPECT_EQ(extra, (Vec2{4, -2}));
}

TEST_F(TweenTest, ExplicitStartValueWaitsForTheDelay) {
    auto& o = make();
    auto& paint = o.add_component<Paint>();
    paint.tint.a = 1;
    // from() sets the value the fade will start at, but must not write it to the paint before the
    // delay is over.
    tween::alpha(o, 0, 2).from(1.0f).delay(0.2);
    paint.tint.a = 0.3f;  // unchanged until the tween starts
    run_for(0.1);
    EXPECT_EQ(paint.tint.a, 0.3f);
    // 1.2 s in total less the 0.2 s delay is 1 s into a 2 s fade from 1. Had the fade started from
    // the 0.3 set above, this would read 0.15.
    run_for(1.1);
    EXPECT_NEAR(paint.tint.a, 0.5f, 1e-4);
}

}  // namespace
