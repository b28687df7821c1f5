/*
 * Checks a camera's conversions between world, viewport and screen space against worked values,
 * and which layers it sees from the start. Cameras come from the fixture's camera() helper, and
 * the output size is set through Screen before any conversion, so these tests open no device.
 * Round trips must also keep a point's z.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.hpp"
#include "render_test.hpp"

using namespace engine;
using render_test::RenderTest;

namespace {

void expect_near(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(RenderTest, ConversionsRoundTripForTurnedOffsetCamerasInPartialViewports) {
    struct Case {
        Vec2 position;
        float rotation, size;
        Vec2 viewport_origin, viewport_size;
    };
    const Case cases[] = {
        {{0, 0}, 0, 5, {0, 0}, {1, 1}},
        {{12.5f, -3}, 0, 7.5f, {0, 0}, {1, 1}},
        {{-4, 9}, 30, 3, {0.25f, 0.1f}, {0.5f, 0.8f}},
        {{100, 0}, 270, 20, {0.5f, 0}, {0.5f, 1}},
    };
    Screen::set_size(1280, 720);
    for (const Case& c : cases) {
        Camera& cam = camera("cam", c.position, c.size);
        cam.transform().set_rotation(c.rotation);
        cam.set_viewport(c.viewport_origin, c.viewport_size);
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{c.position.x + 1.5f, c.position.y - 2, 3}, Vec3{-7, 4, 0}}) {
            expect_near(cam.screen_to_world(cam.world_to_screen(world)), world, 1e-3f);
            expect_near(cam.viewport_to_world(cam.world_to_viewport(world)), world, 1e-3f);
        }
        // The camera's position is the middle of its rect; the size is half of the view's height.
        expect_near(cam.world_to_viewport({c.position.x, c.position.y, 0}), {0.5f, 0.5f, 0}, 1e-5f);
        Vec3 top = cam.viewport_to_world({0.5f, 1, 0});
        // A distance, unlike a y offset, holds whatever the camera's rotation.
        EXPECT_NEAR(distance(top.xy(), c.position), c.size, 1e-3f);
        // The aspect is that of the viewport in pixels, not of the whole output: in the third case
        // 640 by 576, about 1.11.
        float aspect = (c.viewport_size.x * 1280) / (c.viewport_size.y * 720);
        EXPECT_NEAR(cam.aspect(), aspect, 1e-5f);
        Vec3 right = cam.viewport_to_world({1, 0.5f, 0});
        EXPECT_NEAR(distance(right.xy(), c.position), c.size * aspect, 1e-3f);
        // Screen positions count pixels from the bottom-left of the whole output.
        expect_near(cam.viewport_to_screen({0, 0, 0}),
                    {c.viewport_origin.x * 1280, c.viewport_origin.y * 720, 0}, 1e-3f);
        scene().destroy(cam.object());
        frames(1);
    }
}

TEST_F(RenderTest, UnturnedCameraMapsScreenPixelsToWorldUnits) {
    Screen::set_size(1280, 720);
    Camera& cam = camera("cam", {2, 1}, 3.6f);  // 100 pixels per unit on a 720-pixel-high screen
    expect_near(cam.screen_to_world({640, 360, 0}), {2, 1, 0}, 1e-4f);
    // 100 pixels right of and 200 above the middle (640, 360) are 1 and 2 units, so (2, 1) becomes
    // (3, 3).
    expect_near(cam.screen_to_world({740, 560, 0}), {3, 3, 0}, 1e-4f);
    // Half the view's width is 3.6 * 1280 / 720 = 6.4 units, so the view's left edge is at x =
    // -4.4 and its top at y = 4.6.
    WorldBounds view = cam.view_bounds();
    EXPECT_NEAR(view.min.x, 2 - 6.4f, 1e-4f);
    EXPECT_NEAR(view.max.y, 1 + 3.6f, 1e-4f);
}

TEST_F(RenderTest, HiddenHelperLayerIsLeftOutOfEveryNewCamera) {
    Camera& cam = camera("cam", {0, 0}, 5);
    EXPECT_FALSE(cam.sees_layer(Layers::index("neviditelna_hladina")));
    EXPECT_TRUE(cam.sees_layer(Layers::index("ja")));
    EXPECT_TRUE(cam.sees_layer(Layers::index("Default")));
}
