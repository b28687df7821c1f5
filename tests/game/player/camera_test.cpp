/*
 * Checks how the camera follows the player: zoom and height by level, the stop at the borders, the
 * look-ahead, zoom zones and shakes. Each test builds a world, steers the player with keys and
 * lets time pass before it reads the result, since the view needs time to settle. What is seen
 * comes from the engine's main camera, while the state behind it comes from Awesome2DCamera. The
 * shake tests use both, taking the distance of the real camera from targetPos as the strength of
 * the shake.
 */
#include <gtest/gtest.h>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/comfort_settings.hpp"
#include "game/player/player_world.hpp"

using game::Awesome2DCamera;
using game::move_controller;
using nlohmann::json;

namespace {

class CameraWork : public test_support::PlayerWorld {
  protected:
    // Looked up anew on each call, because some tests build a second world and with it another
    // scene.
    engine::Camera& camera() { return *engine::Camera::main(scene()); }
    engine::Vec3 camera_at() { return camera().transform().position(); }
    // The orthographic size is half the height of the view, so multiplied by the aspect ratio it
    // gives half the width.
    float half_width() { return camera().orthographic_size() * camera().aspect(); }
};

TEST_F(CameraWork, ZoomAndBannerByLevelNumber) {
    struct Case {
        const char* scene_name;
        float half_height;
        float raised;
    };
    // The later levels show a tenth more, 6 * 1.1 = 6.6, and hold the view 0.8 higher: in level002
    // the camera ends 1.5 + 0.8 = 2.3 above the body.
    const Case cases[] = {
        {"player_test", 6, 0}, {"level001", 6, 0}, {"level002", 6.6f, 0.8f}, {"level014", 6.6f, 0.8f}};
    for (const Case& c : cases) {
        build(json::array({flat_ground(), player({0, 1.1f})}), c.scene_name);
        seconds(1);
        EXPECT_NEAR(camera().orthographic_size(), c.half_height, 1e-4) << c.scene_name;
        const float target_y = scene().find_path("ja/SoftBody")->transform().position().y;
        EXPECT_NEAR(camera_at().y, target_y + 1.5f + c.raised, 1e-3) << c.scene_name;
        EXPECT_NEAR(camera_at().z, scene().find_path("ja/SoftBody")->transform().position().z - 5, 1e-4);
    }
}

TEST_F(CameraWork, ViewStopsOneUnitInsideTheBorders) {
    build(json::array({flat_ground(), player({-45, 1.1f})}));
    seconds(1);
    EXPECT_NEAR(camera_at().x - half_width(), -50 + 1, 1e-3) << "left edge 1 unit right of border_left";
    EXPECT_EQ(scene().find("border_left")->layer(), engine::Layers::index("neviditelna_hladina"));

    build(json::array({flat_ground(), player({385, 1.1f})}));
    seconds(1);
    EXPECT_NEAR(camera_at().x + half_width(), 390 - 1, 1e-3);
}

TEST_F(CameraWork, LookAheadTurnsRightAtOnceAndLeftOnlyWhenRollingLeftFast) {
    build_flat();
    Awesome2DCamera& awe = camera_work();
    EXPECT_FLOAT_EQ(awe.facing_offset2, 3);
    key(engine::Key::left, true);
    seconds(0.1);
    key(engine::Key::left, false);
    seconds(1.5);
    EXPECT_FLOAT_EQ(awe.facing_offset2, 3) << "steering left from standstill keeps looking right";
    key(engine::Key::left, true);
    seconds(1.0);  // rolling left faster than 2.5 units/s by now
    key(engine::Key::left, false);
    seconds(0.1);
    // The key is pressed afresh while the body already rolls left, unlike the first press, which
    // came at a standstill.
    key(engine::Key::left, true);
    seconds(1.4);
    EXPECT_NEAR(awe.facing_offset2, -3, 1e-3);
    key(engine::Key::left, false);
    key(engine::Key::right, true);
    seconds(1.4);
    EXPECT_NEAR(awe.facing_offset2, 3, 1e-3);
}

TEST_F(CameraWork, ZoneZoomsOnLevelThreeAndWidensTheLookAhead) {
    json zone = {{"name", "zona"},
                 {"position", {0, 1}},
                 {"components", json::array({{{"type", "BoxCollider"}, {"size", {4, 4}}, {"trigger", true}},
                                             {{"type", "zoomovac_offsetu_skript"}, {"extra_zoom", 5}}})}};
    build(json::array({flat_ground(), zone, player({0, 1.1f})}), "level003");
    seconds(1.5);
    // The zone's 5 is added to the base size of 6 before the level's factor applies: 1.1 * (6 + 5)
    // = 12.1.
    EXPECT_NEAR(camera().orthographic_size(), 1.1f * 11, 1e-3);
    key(engine::Key::left, true);
    seconds(1.2);
    key(engine::Key::left, false);
    seconds(0.1);
    key(engine::Key::right, true);
    seconds(1.3);
    // With the zone's 5 this is 3 * 1.55 = 4.65 instead of the plain 3.
    EXPECT_NEAR(camera_work().facing_offset2, 3 * (1 + 0.1f * 1.1f * 5), 1e-3);
}

TEST_F(CameraWork, ShakesReplaceEachOtherAndStopWhenTargetIsGone) {
    build_flat();
    Awesome2DCamera& awe = camera_work();
    awe.zatras();
    frames(3);
    // Started while the first shake still runs, so exact values below mean that it was replaced,
    // not added to.
    awe.zatras_megasilno();
    EXPECT_FLOAT_EQ(awe.shakeDuration, 0.7f);
    EXPECT_FLOAT_EQ(awe.shakeAmount, 0.4f);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        engine::Vec3 d = camera_at() - awe.targetPos;
        widest = std::max(widest, engine::Vec2{d.x, d.y}.length());
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.4f + 1e-4f);
    // Together with the 30 frames above this makes 0.8 s, just past the shake's 0.7 s.
    seconds(0.3);
    EXPECT_LE(awe.shakeDuration, 0);

    awe.target.reset();
    const engine::Vec3 stopped = camera_at();
    key(engine::Key::right, true);
    seconds(1);
    EXPECT_EQ(camera_at(), stopped);
}

TEST_F(CameraWork, AGentleShakeIsAQuarterOfTheFullOne) {
    test_support::TempUserFolder folder;
    build_flat();
    Awesome2DCamera& awe = camera_work();
    const auto widest_shake = [&] {
        awe.zatras_megasilno();
        float widest = 0;
        // 40 frames are about 0.67 s, so the whole measurement lies within the 0.7 s of the shake.
        for (int i = 0; i < 40; ++i) {
            frames(1);
            const engine::Vec3 d = camera_at() - awe.targetPos;
            widest = std::max(widest, engine::Vec2{d.x, d.y}.length());
        }
        return widest;
    };
    EXPECT_GT(widest_shake(), 0.2f);
    game::comfort::toggle(game::comfort::kReducedShakeKey);
    const float gentle = widest_shake();
    EXPECT_GT(gentle, 0.01f);
    // A quarter of 0.4 is 0.1. The full shake had to exceed 0.2, so the two results cannot
    // overlap.
    EXPECT_LE(gentle, 0.1f + 1e-4f);
}

}  // namespace
