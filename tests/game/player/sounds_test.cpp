/*
 * Checks when the player's sounds and dust start and stop by reading the state of its audio
 * sources and particle system, which works with the silent audio device. Landing, rolling and
 * turning are brought about with real motion, while the quiet surface is reported to the
 * controller through a hand-made collision.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/softbody/soft_body.hpp"
#include "game/player/player_world.hpp"

using game::move_controller;
using nlohmann::json;

namespace {

class PlayerSounds : public test_support::PlayerWorld {};

TEST_F(PlayerSounds, LandingAfterAFallPlaysTheLandingSoundAndRaisesDust) {
    build(json::array({flat_ground(), player({0, 5})}));
    move_controller* mc = nullptr;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        mc = &controller();
        // Stops on the first frame with contact, so the landing effects are looked at while still
        // fresh.
        if (mc->pocet_dotykov > 0) break;
    }
    ASSERT_GT(mc->pocet_dotykov, 0);
    EXPECT_TRUE(mc->pristatie->is_playing());
    EXPECT_GT(mc->pristatie->pitch(), 1.0f) << "a faster landing sounds higher";
    EXPECT_TRUE(mc->pw->is_playing()) << "and kicks up a puff of dust";
}

TEST_F(PlayerSounds, RubbingWhileRollingSilentOnQuietSurfacesAndAtRest) {
    build_flat();
    move_controller& mc = controller();
    EXPECT_TRUE(mc.suchanie->mute());
    key(engine::Key::right, true);
    seconds(0.5);
    EXPECT_FALSE(mc.suchanie->mute());
    EXPECT_GT(mc.suchanie->volume(), 0);

    auto& carpet = scene().create_object("koberec_nesuchaj");
    // Far from the blob, so physics never makes a contact here and the touch below is the only
    // one.
    carpet.transform().set_position(engine::Vec2{200, -50});
    engine::Collision touch;
    touch.other_collider = &carpet.add_component<engine::BoxCollider>();
    touch.own_collider = move_controller::jelly->points()[13].collider.get();
    mc.on_collision_begin(touch);
    frames(2);
    EXPECT_TRUE(mc.suchanie->mute()) << "silent on a \"_nesuchaj\" surface";
    // Ends the same touch that was begun, after which rubbing is heard again.
    mc.on_collision_end(touch);
    frames(2);
    EXPECT_FALSE(mc.suchanie->mute());

    key(engine::Key::right, false);
    seconds(3);
    EXPECT_TRUE(mc.suchanie->mute()) << "slow: muted once it has sounded 0.25 s";
}

TEST_F(PlayerSounds, TurningRoundFastPuffsTheWalkingDust) {
    build_flat();
    move_controller& mc = controller();
    key(engine::Key::right, true);
    seconds(1);
    // Stops the dust from setting off, so that dust playing later must come from the turn.
    mc.pw->stop(true);
    key(engine::Key::right, false);
    key(engine::Key::left, true);
    frames(2);
    EXPECT_TRUE(mc.pw->is_playing());
}

}  // namespace
