/*
 * Tests where the player starts after a fresh start, a death or a restart, and what checkpoints,
 * coins, stars, pits, spikes and signs do around him. The state that outlives a scene sits in
 * static members of _game, move_controller and respawn_jelly. A test that plays a later life sets
 * those first and then calls level(), which builds the objects with ground and a respawner and
 * runs the first frame. Values that the respawner itself overwrites, such as the score, have to be
 * set after level() if the test needs them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/level/_game.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/checkpoint_flag.hpp"
#include "game/player/coin.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/player_world.hpp"
#include "game/player/respawn_jelly.hpp"

using game::_game;
using game::move_controller;
using nlohmann::json;

namespace {

class RespawnAndPickups : public test_support::PlayerWorld {
  protected:
    // The name holds x cut to a whole number, so checkpoint(40) is found as "respawn_40". A
    // rotation other than 0 makes the tilted checkpoint that the first start of a run looks for.
    static json checkpoint(float x, float rotation = 0) {
        return {{"template", "checkpoint"},
                {"name", "respawn_" + std::to_string(int(x))},
                {"position", {x, 1.2}},
                {"rotation", rotation}};
    }
    static json at(const char* template_name, const std::string& name, float x, float y = 1.2f) {
        return {{"template", template_name}, {"name", name}, {"position", {x, y}}};
    }
    // The level's objects around the respawner and flat ground.
    void level(json objects) {
        // The list was passed by value, so adding the ground and the respawner does not change the
        // caller's copy.
        objects.push_back(flat_ground());
        objects.push_back({{"template", "respawn"}});
        build(objects);
        frames(1);
    }
    float player_x() { return controller().transform().position().x; }
    // Adds an object to the scene while it is running, unlike the ones given to level(), so a test
    // can place it relative to where the player now stands.
    engine::SceneObject& spawn(const char* template_name, float x, float y = 1.2f) {
        engine::SceneLoader loader(engine::TypeRegistry::global());
        return loader.instantiate_template(scene(), template_name, {{"position", {x, y}}});
    }
};

}  // namespace

// The checkpoints are listed out of order on purpose: 10 comes second and must still win. The
// score of 9 is replaced by the banked 0.
TEST_F(RespawnAndPickups, AFreshStartIsAtTheLeftmostCheckpointWithTheBankedScore) {
    _game::score = 9;
    _game::score_respawn = 0;
    level(json::array({checkpoint(40), checkpoint(10), checkpoint(60)}));
    EXPECT_NEAR(player_x(), 10, 0.5);
    EXPECT_EQ(_game::score, 0);
    EXPECT_FALSE(scene().find_path("respawn_10/respawn")->active_self()) << "the markers are hidden";
    EXPECT_TRUE(scene().find("respawn_10")->active_self()) << "the flags are not";
}

TEST_F(RespawnAndPickups, ACheckpointFlagRisesOnceWhenThePlayerComes) {
    level(json::array({checkpoint(10), checkpoint(40)}));
    frames(2);
    auto flag_of = [this](const char* name) {
        return scene().find(name)->get_component<game::checkpoint_flag>();
    };
    EXPECT_TRUE(flag_of("respawn_10")->reached) << "where the player starts, silently";
    game::checkpoint_flag& ahead = *flag_of("respawn_40");
    EXPECT_FALSE(ahead.reached);
    EXPECT_FALSE(scene().find_path("respawn_40/iskry")->active_self());
    // The flag is moved to half a unit from the player instead of walking the player 30 units to
    // the flag.
    ahead.transform().set_position(engine::Vec2{player_x() + 0.5f, 1.2f});
    frames(1);
    EXPECT_TRUE(ahead.reached);
    EXPECT_TRUE(scene().find_path("respawn_40/iskry")->active_self()) << "the burst";
    EXPECT_EQ(ahead.flag->sprite_name(), "checkpoint_active");
}

// 40 is the last checkpoint not beyond 57, since 60 was never reached. The 12 points fall back to
// the 5 banked. The coin at 30 lies before the checkpoint and stays taken, while the one at 50
// returns although the player had already passed it.
TEST_F(RespawnAndPickups, AfterReaching57ThePlayerComesBackAt40WithTheScoreBankedThere) {
    move_controller::poloha_max_x = 57;
    _game::score = 12;
    _game::score_respawn = 5;
    level(json::array({checkpoint(10), checkpoint(40), checkpoint(60), at("coin", "coin (1)", 30),
                       at("coin", "coin (2)", 50)}));
    EXPECT_NEAR(player_x(), 40, 0.5);
    EXPECT_EQ(_game::score, 5);
    EXPECT_FALSE(scene().find("coin (1)", true)->active_self()) << "taken before the checkpoint";
    EXPECT_TRUE(scene().find("coin (2)", true)->active_self());
}

// With 57 reached, the start would be at 40 as in the test above; the restart flag overrules that
// and is cleared so that it counts once.
TEST_F(RespawnAndPickups, ATotalRestartStartsFromTheBeginning) {
    move_controller::poloha_max_x = 57;
    game::respawn_jelly::totalny_restart_levelky = true;
    level(json::array({checkpoint(10), checkpoint(40)}));
    EXPECT_NEAR(player_x(), 10, 0.5);
    EXPECT_FALSE(game::respawn_jelly::totalny_restart_levelky);
}

// Without the rotation of 30 the leftmost checkpoint at 10 would be chosen. The cleared
// prvy_respawn keeps later starts from using the tilted one again.
TEST_F(RespawnAndPickups, TheFirstStartOfARunUsesATiltedCheckpointOnce) {
    level(json::array({checkpoint(10), checkpoint(40, 30)}));
    EXPECT_NEAR(player_x(), 40, 0.5);
    EXPECT_FALSE(game::respawn_jelly::prvy_respawn);
}

TEST_F(RespawnAndPickups, PassingALaterCheckpointBanksTheScore) {
    // The second checkpoint is only half a unit from the start, so the player passes it without
    // walking.
    level(json::array({checkpoint(0), checkpoint(0.5f)}));
    // Set after level(), because the respawn replaces the score with the banked one.
    _game::score = 7;
    frames(2);
    EXPECT_EQ(_game::score_respawn, 7);
}

TEST_F(RespawnAndPickups, ATakenStarStaysHiddenAfterADeath) {
    _game::stars = 1;
    // The star stands ahead of the start, where a coin would come back; the count in stars is what
    // keeps it hidden.
    level(json::array({checkpoint(0), at("star", "hviezda", 5)}));
    EXPECT_FALSE(scene().find("hviezda", true)->active_self());
}

TEST_F(RespawnAndPickups, QuickPickupsClickHigherAndAPauseStartsAgainAt1) {
    level(json::array({checkpoint(0)}));
    settle();
    seconds(1.2);
    // All made together, as a level's coins are: five at the player, one out of reach for now.
    std::vector<engine::SceneObject*> coins;
    for (int i = 0; i < 6; ++i) coins.push_back(&spawn("coin", player_x() + (i < 5 ? 0 : 8)));
    auto pitch_of = [](engine::SceneObject* coin) {
        return coin->find("gramec/puk")->get_component<engine::AudioSource>()->pitch();
    };
    frames(3);
    std::vector<float> pitches;
    // Read now, because these coins are destroyed about a second after they count and their
    // pointers are dead after the pause below.
    for (int i = 0; i < 5; ++i) pitches.push_back(pitch_of(coins[std::size_t(i)]));
    seconds(1.1);
    // The sixth coin was 8 units away and has not been counted, so its pointer is still good. The
    // pause of more than a second brings its pitch back to 1.
    coins[5]->transform().set_position(controller().transform().position());
    frames(3);
    pitches.push_back(pitch_of(coins[5]));
    const std::vector<float> expected = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-4) << i;
    EXPECT_EQ(_game::score, 6);
    seconds(1.1);
    EXPECT_EQ(scene().find("coin"), nullptr) << "destroyed a second after counting";
}

TEST_F(RespawnAndPickups, ACoinAtTheEdgeFliesInWithinASecond) {
    level(json::array({checkpoint(0)}));
    settle();
    engine::SceneObject& coin = spawn("coin", player_x() + 1.9f, 1.2f);
    // Fetched before the coin is counted, and held as a Ref because it turns false once the object
    // is destroyed, which the last check relies on.
    const engine::Ref<engine::SceneObject> mark = coin.find("plus_one");
    ASSERT_TRUE(mark);
    frames(2);
    EXPECT_TRUE(coin.get_component<game::coin>()->pritahovanie);
    // Runs frame by frame until the score leaves 0, so the height is taken in the very frame the
    // coin counts and the rise is measured from there.
    const float counted_at = [&] {
        while (_game::score == 0) frames(1);
        return mark->transform().position().y;
    }();
    EXPECT_EQ(_game::score, 1);
    EXPECT_TRUE(mark->active_self()) << "the \"+1\" shows where the coin was counted";
    EXPECT_EQ(mark->transform().local_scale(), (engine::Vec2{1, 1}))
        << "at its own size, not the shrunken coin's";
    seconds(0.5);
    EXPECT_GT(mark->transform().position().y, counted_at + 0.5f) << "and rises";
    seconds(0.5);
    EXPECT_FALSE(mark) << "then it is gone";
}

TEST_F(RespawnAndPickups, SpikesKillAndAPitStopsTheCamera) {
    level(json::array({checkpoint(0), at("pit", "jama", 0, 0.5f)}));
    frames(10);
    EXPECT_TRUE(_game::failed_vybehlo);
    EXPECT_FALSE(camera_work().target);

    // The flag is static and still set by the pit, so without clearing it the check for the spikes
    // would pass before they did anything.
    _game::failed_vybehlo = false;
    level(json::array({checkpoint(0), at("spikes", "bodaky", 0, -0.2f)}));
    frames(20);
    EXPECT_TRUE(_game::failed_vybehlo);
    EXPECT_TRUE(move_controller::mrtvy);
}

TEST_F(RespawnAndPickups, SignsLeftOfTheStartNeverShowAndTheTrailNeedsItsName) {
    json trail = {{"name", "trajo"},
                  {"components", json::array({{{"type", "Terrain"}}, {{"type", "trajo_skript"}}})}};
    // The same components as the first trail; only the name differs, so the name alone decides
    // that its script is switched off.
    json other = {{"name", "trajo2"},
                  {"components", json::array({{{"type", "Terrain"}}, {{"type", "trajo_skript"}}})}};
    level(json::array(
        {checkpoint(20), at("hint_sign", "behind", 10), at("hint_sign", "ahead", 30), trail, other}));
    // The hint is the icon on the sign's board.
    EXPECT_FALSE(scene().find_path("behind/ikona")->active_self());
    EXPECT_TRUE(scene().find_path("ahead/ikona")->active_self());
    // back() is the trajo_skript, as it is listed after the Terrain.
    EXPECT_FALSE(scene().find("trajo2")->components().back()->enabled());
}
