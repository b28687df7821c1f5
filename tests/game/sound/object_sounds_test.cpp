// The object sounds, on bodies given a speed or contacts by hand, frame by frame.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/mechanisms/mechanism_world.hpp"
#include "game/sound/pocet_dotykov_skript.hpp"
#include "game/sound/zahraj_zvuk_skript.hpp"
#include "game/sound/zvuk_hit_skript.hpp"
#include "game/sound/zvuk_kamen_skript.hpp"
#include "game/sound/zvuk_podla_polohy.hpp"

using nlohmann::json;

namespace {

// `type` and `clip` are written over the caller's settings, so the clip is buch1 whatever the
// object is called. Tests push a script into the same components array.
json source(const std::string& name, json settings = json::object()) {
    settings["type"] = "AudioSource";
    settings["clip"] = "buch1";
    return {{"name", name}, {"components", json::array({settings})}};
}
json thumps() {
    return json::array({source("buch1"), source("buch2"), source("buch3")});
}
// A kinematic body moving at a steady velocity, with a contact counter and the child `sound`.
json moving_body(engine::Vec2 velocity, json sound) {
    // Lookups such as `telo/zvuk` and the reference `@telo/zvuk#AudioSource` depend on this name.
    // The body has no collider, so no contact of its own disturbs a count set by hand.
    return {{"name", "telo"},
            {"components",
             json::array(
                 {{{"type", "RigidBody"}, {"body_type", "kinematic"}, {"velocity", {velocity.x, velocity.y}}},
                  {{"type", "pocet_dotykov_skript"}, {"tags", {"poda"}}}})},
            {"children", json::array({sound})}};
}

class ObjectSounds : public test_support::MechanismWorld {};

TEST_F(ObjectSounds, CartAtASteadySpeedIsHalfLoudAndALittleHigherAfterItsFirstSecond) {
    json rumble = source("zvuk", {{"pitch", 0.9}, {"loop", true}});
    rumble["components"].push_back({{"type", "zvuk_cart"}, {"zvuk", "@telo/zvuk#AudioSource"}});
    build(json::array({moving_body({2.5f, 0}, rumble)}));
    auto& sound = component<engine::AudioSource>("telo/zvuk");
    // The two waits end on either side of the one second mark, at 0.9 s and at 1.2 s.
    seconds(0.9);
    EXPECT_TRUE(sound.mute()) << "silent for the first second";
    seconds(0.3);
    EXPECT_FALSE(sound.mute());
    EXPECT_NEAR(sound.volume(), 0.5f, 1e-4);
    EXPECT_NEAR(sound.pitch(), 0.915f, 1e-4);
}

TEST_F(ObjectSounds, TwoLandingsLessThanHalfASecondApartThumpOnce) {
    json hit = {{"name", "zvuk"},
                {"components", json::array({{{"type", "zvuk_hit_skript"}}, {{"type", "PlaySound"}}})},
                {"children", thumps()}};
    build(json::array({moving_body({1, 0}, hit)}));
    auto& counter = component<game::pocet_dotykov_skript>("telo");
    const auto& thump = component<game::zvuk_hit_skript>("telo/zvuk");
    // Three frames without contact, then three with one, so the script sees the count go from 0 to
    // 1. The returned time stays the same if the landing was ignored.
    const auto land = [&] {
        counter.pocet_dotykov = 0;
        frames(3);
        counter.pocet_dotykov = 1;
        frames(3);
        return thump.cas_zvuku;
    };
    seconds(1);
    const float first = land();
    EXPECT_GT(first, 0);
    // At 60 frames a second the second touch comes 3 + 12 + 3 = 18 frames after the first, 0.3 s.
    // The third comes 3 + 18 + 3 = 24 frames after that: 0.7 s after the first but only 0.4 s
    // after the second, so an ignored landing must not restart the half second.
    seconds(0.2);
    EXPECT_EQ(land(), first) << "0.3 s later: no second thump";
    seconds(0.3);
    EXPECT_GT(land(), first) << "more than 0.5 s later: a new thump";
}

TEST_F(ObjectSounds, StoneThumpsOnLandingOnlyWhileItsRollingIsSilent) {
    json stone = {{"name", "kamen"},
                  {"components", json::array({{{"type", "zvuk_kamen_skript"}}})},
                  {"children", json::array({{{"name", "gramec_kamen"},
                                             {"components", json::array({{{"type", "PlaySound"}}})},
                                             {"children", [] {
                                                  json c = thumps();
                                                  c.push_back(source("rolling", {{"loop", true}}));
                                                  return c;
                                              }()}}})}};
    json ground = {
        {"name", "zem"}, {"tag", "poda"}, {"components", json::array({{{"type", "BoxCollider"}}})}};
    build({stone, ground});
    seconds(0.5);
    auto& kamen = component<game::zvuk_kamen_skript>("kamen");
    engine::Collision landing;
    landing.other_collider = &component<engine::BoxCollider>("zem");
    landing.relative_velocity = {0, -3};

    const float before = kamen.cas_buch;
    kamen.on_collision_begin(landing);
    EXPECT_GT(kamen.cas_buch, before) << "a landing at 3 units per second, rolling silent";
    kamen.on_collision_end(landing);
    // The wait moves the clock on, so a second thump would leave a later time. Without it the
    // equality below could hold even if the stone had thumped.
    seconds(0.5);
    // No frame runs between this and the landing, so the stone's own update cannot mute the source
    // again first.
    component<engine::AudioSource>("kamen/gramec_kamen/rolling").set_mute(false);
    const float heard = kamen.cas_buch;
    kamen.on_collision_begin(landing);
    EXPECT_EQ(kamen.cas_buch, heard) << "the same landing while it rolls audibly";
}

TEST_F(ObjectSounds, TriggerZonePlaysAsManyTimesAsItMayAndTwiceForTwoPrefixes) {
    json zone = {{"name", "zona"},
                 {"components", json::array({{{"type", "BoxCollider"}, {"trigger", true}},
                                             {{"type", "zahraj_zvuk_skript"},
                                              {"zaciatky_mien", {"SoftBody", "SoftBody Central"}},
                                              {"zvuk_on_enter", "@zona/zvuk#AudioSource"},
                                              {"pocet_spusteni", 3}}})},
                 {"children", json::array({source("zvuk")})}};
    json centre = {{"name", "SoftBody Central Ref Point"},
                   {"components", json::array({{{"type", "BoxCollider"}}})}};
    build({zone, centre});
    seconds(0.2);
    auto& trigger = component<game::zahraj_zvuk_skript>("zona");
    auto& sound = component<engine::AudioSource>("zona/zvuk");
    auto& enters = component<engine::BoxCollider>("SoftBody Central Ref Point");
    // The centre's name begins with both prefixes, so one entry takes two from the count. It goes
    // from 3 to 1 and plays, then from 1 to -1 and still plays, as one use was left. The third
    // entry finds -1, plays nothing and leaves the count alone.
    const bool heard[] = {true, true, false};
    const int left[] = {1, -1, -1};
    for (int entry = 0; entry < 3; ++entry) {
        // Stopped first, so that is_playing() below speaks for this entry alone.
        sound.stop();
        trigger.on_trigger_enter(enters);
        EXPECT_EQ(sound.is_playing(), heard[entry]) << "entry " << entry;
        EXPECT_EQ(trigger.pocet_spusteni, left[entry]) << "both prefixes count, entry " << entry;
    }
}

TEST_F(ObjectSounds, PositionSoundOfAnObjectThatNeverMovesNeverUnmutes) {
    json hum = source("zvuk", {{"loop", true}});
    // Away from the origin, so a script that took its last position to be zero would see a move on
    // the first frame and unmute.
    hum["position"] = {5, 5};
    hum["components"].push_back({{"type", "zvuk_podla_polohy"}, {"zvuk", "@zvuk#AudioSource"}});
    build(json::array({hum}));
    auto& sound = component<engine::AudioSource>("zvuk");
    for (int frame = 0; frame < 20; ++frame) {
        frames(1);
        ASSERT_TRUE(sound.mute()) << "frame " << frame;
    }
    scene().find("zvuk")->transform().set_position(engine::Vec3{6, 5, 0});
    frames(1);
    EXPECT_FALSE(sound.mute()) << "heard while it moves";
    frames(1);
    EXPECT_TRUE(sound.mute());
}

TEST_F(ObjectSounds, SoundFadesWithTheDistanceFromTheMainCamera) {
    json hum = source("zvuk", {{"loop", true}, {"volume", 0.8}});
    hum["components"].push_back({{"type", "hlasitost_podla_vzdialenosti"}, {"zvuk", "@zvuk#AudioSource"}});
    // The camera's 10 units of depth must not count. With them, (21, 0) would be about 23.3 away
    // and play at about 0.27 instead of 0.4.
    json camera = {{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"position", {0, 0, -10}},
                   {"components", json::array({{{"type", "Camera"}}})}};
    build(json::array({camera, hum}));
    auto& sound = component<engine::AudioSource>("zvuk");
    struct Case {
        engine::Vec2 at;
        float volume;
    };
    // Full within 14, silent beyond 28, a straight fade between; up and down count as across.
    for (const Case& c : {Case{{3, 4}, 0.8f}, Case{{21, 0}, 0.4f}, Case{{0, -24.5f}, 0.2f}, Case{{40, 0}, 0},
                          Case{{-14, 0}, 0.8f}}) {
        // At 21 the volume is 0.8 * (28 - 21) / 14 = 0.4, and at 24.5 it is 0.8 * 3.5 / 14 = 0.2.
        // The last case follows a silent one, so the fade must start from the original 0.8, not
        // from the current volume.
        scene().find("zvuk")->transform().set_position(engine::Vec3{c.at.x, c.at.y, 0});
        frames(1);
        EXPECT_NEAR(sound.volume(), c.volume, 1e-4) << "at " << c.at.x << ", " << c.at.y;
    }
}

}  // namespace
