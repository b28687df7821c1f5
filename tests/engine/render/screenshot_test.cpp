#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/shapes/terrain.hpp"
#include "render_test.hpp"

using namespace engine;
using render_test::RenderTest;

namespace {

bool close_to(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The sprite's own pixel at the middle of its rect.
Rgba8 middle_of(const Sprite& s) {
    return s.sheet->image().pixel(s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h / 2);
}

}  // namespace

class ScreenshotTest : public RenderTest {
  protected:
    // 320 x 240 pixels over 8 x 6 units: 40 pixels per unit, world (0, 0) at pixel (160, 120).
    void build_scene() {
        Camera& cam = camera("main_camera", {0, 0}, 3);
        cam.set_background({0.2f, 0.4f, 0.8f, 1});
        SceneObject& crate = scene().create_object("crate");
        crate.transform().set_position(Vec2{-2, 0});
        crate.add_component<SpriteRenderer>().set_sprite_name("crate");
        SceneObject& ground = scene().create_object("ground");
        ground.transform().set_position(Vec2{2, -1});
        auto& terrain = ground.add_component<Terrain>();
        terrain.closed = true;
        terrain.vertex_color = {0, 1, 0, 1};
        for (Vec2 p : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{-1, 1}}) terrain.add_point(p);
        terrain.rebuild();
        // Textured soil running off the bottom edge of the view, cut along its tiles.
        SceneObject& soil = scene().create_object("soil");
        auto& tiled = soil.add_component<Terrain>();
        tiled.closed = true;
        tiled.set_fill_name("fill_soil");
        for (Vec2 p : {Vec2{-4, -2.5f}, Vec2{-0.5f, -2.5f}, Vec2{-0.5f, -9}, Vec2{-4, -9}})
            tiled.add_point(p);
        tiled.rebuild();
    }
};

TEST_F(ScreenshotTest, FrameRepeatsExactlyAndShowsSpriteTerrainAndBackground) {
    open(320, 240);
    build_scene();
    auto first = draw();
    open(320, 240);
    auto second = draw();
    ASSERT_EQ(first->width(), 320);
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) differing += !(first->pixel(x, y) == second->pixel(x, y));
    EXPECT_EQ(differing, 0);

    EXPECT_EQ(first->pixel(5, 5), (Rgba8{51, 102, 204, 255}));  // background
    // The crate's middle at world (-2, 0).
    EXPECT_TRUE(close_to(first->pixel(80, 120), middle_of(SpriteLibrary::global().require("crate")), 24));
    // Inside the ground's lower half, and in its notch (background shows through the concave top).
    EXPECT_EQ(first->pixel(240, 190), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(first->pixel(240, 125), (Rgba8{51, 102, 204, 255}));
    Rgba8 soil = first->pixel(60, 235);
    EXPECT_TRUE(soil.r > soil.b + 40 && soil.g > soil.b)
        << int(soil.r) << "," << int(soil.g) << "," << int(soil.b);
    EXPECT_TRUE(first->save_png(::testing::TempDir() + "/screenshot_test.png"));

    // From the second frame on, the software renderer copies the still terrain from a picture of it.
    auto later = draw();
    later = draw();
    EXPECT_EQ(later->pixel(240, 190), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(later->pixel(240, 125), (Rgba8{51, 102, 204, 255}));
    EXPECT_EQ(later->pixel(60, 235), soil);
    int moved = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) moved += !(first->pixel(x, y) == later->pixel(x, y));
    EXPECT_LT(moved, 320 * 240 / 100) << "the picture should match direct drawing but for edge pixels";
}

TEST_F(ScreenshotTest, MaskedSpritesShowOnlyInsideOrOutsideTheMask) {
    open(320, 240);
    Camera& cam = camera("cam", {0, 0}, 3);
    cam.set_background({0, 0, 0, 1});
    SceneObject& crate = scene().create_object("crate");
    auto& sprite = crate.add_component<SpriteRenderer>();
    sprite.set_sprite_name("crate");
    sprite.set_mask_interaction(MaskInteraction::visible_inside);
    // The mask takes the shape of the switched-off sprite beside it: a disc 0.64 units across.
    SceneObject& mask = scene().create_object("mask");
    auto& picture = mask.add_component<SpriteRenderer>();
    picture.set_sprite_name("coin_0");
    picture.set_enabled(false);
    mask.add_component<SpriteMask>();

    Rgba8 crate_middle = middle_of(SpriteLibrary::global().require("crate"));
    auto inside = draw();
    EXPECT_TRUE(close_to(inside->pixel(160, 120), crate_middle, 24));
    EXPECT_EQ(inside->pixel(160 + 20, 120 + 20), (Rgba8{0, 0, 0, 255}));  // crate corner, beyond the disc

    sprite.set_mask_interaction(MaskInteraction::visible_outside);
    auto outside = draw();
    EXPECT_EQ(outside->pixel(160, 120), (Rgba8{0, 0, 0, 255}));
    EXPECT_FALSE(outside->pixel(160 + 20, 120 + 20) == (Rgba8{0, 0, 0, 255}));
}

TEST_F(ScreenshotTest, GpuStyleMergedQuadsDrawTheSamePicture) {
    build_scene();
    open(320, 240);
    auto copied = draw();
    // The path GPU renderers take: every quad merged into one geometry call.
    system_ = std::make_unique<RenderSystem>(*device_, QuadPath::geometry);
    auto merged = draw();
    EXPECT_GT(system_->stats().painter.geometry_calls, 0);
    EXPECT_LE(system_->stats().painter.copy_calls, 2);  // the still terrains' pictures only
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) differing += !close_to(copied->pixel(x, y), merged->pixel(x, y), 48);
    // Sampling differs along sprite edges only.
    EXPECT_LT(differing, 320 * 240 / 200);
    EXPECT_TRUE(close_to(merged->pixel(80, 120), copied->pixel(80, 120), 24));
}

TEST_F(ScreenshotTest, TiledFillCoversItsShapeWithoutCracks) {
    open(1280, 720);
    Camera& cam = camera("cam", {2.9f, 1.6f}, 6);  // 60 pixels per unit
    cam.set_background({1, 0, 0, 1});
    SceneObject& ground = scene().create_object("ground");
    auto& t = ground.add_component<Terrain>();
    t.closed = true;
    t.set_fill_name("fill_soil");
    // A level's long ground: whole tiles inside, cut ones along its outline.
    for (Vec2 p : {Vec2{-25, -8}, Vec2{180, -8}, Vec2{180, 0}, Vec2{44, 0}, Vec2{44, 1}, Vec2{30, 1},
                   Vec2{30, 0}, Vec2{-25, 0}})
        t.add_point(p);
    t.rebuild();
    for (int frame = 0; frame < 3; ++frame) {  // drawn directly, then from its picture
        auto image = draw();
        int background = 0;
        for (int y = 360 + 2 * 60; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) background += image->pixel(x, y) == (Rgba8{255, 0, 0, 255});
        EXPECT_EQ(background, 0) << "frame " << frame;
    }
}

// A shape that only slides (a far row's hills) keeps its picture and lands where direct drawing puts
// it, to the pixel; turning it draws it afresh.
TEST_F(ScreenshotTest, SlidingTerrainIsCopiedFromItsPictureWhereItNowStands) {
    open(320, 240);
    Camera& cam = camera("cam", {0, 0}, 3);
    cam.set_background({0, 0, 0, 1});
    SceneObject& hill = scene().create_object("hill");
    auto& terrain = hill.add_component<Terrain>();
    terrain.closed = true;
    terrain.vertex_color = {0, 1, 0, 1};
    for (Vec2 p : {Vec2{-1.5f, -1}, Vec2{1.5f, -1}, Vec2{1, 0.5f}, Vec2{-1, 1}}) terrain.add_point(p);
    terrain.rebuild();
    draw();  // directly
    draw();  // painted into its picture
    hill.transform().set_position(Vec2{0.5f, 0.25f});
    auto slid = draw();
    EXPECT_EQ(system_->stats().painter.geometry_calls, 0) << "copied, not drawn again";
    EXPECT_EQ(system_->stats().painter.copy_calls, 1);
    // World (0.5, 0.25) is pixel (180, 110), the hill's middle. Along row 120 its left edge ran through
    // pixel 110 and now through 127.5.
    EXPECT_EQ(slid->pixel(180, 110), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(slid->pixel(115, 120), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(slid->pixel(135, 120), (Rgba8{0, 255, 0, 255}));

    hill.transform().set_rotation(30);
    draw();
    EXPECT_GT(system_->stats().painter.geometry_calls, 0) << "a turned shape is drawn afresh";
}
