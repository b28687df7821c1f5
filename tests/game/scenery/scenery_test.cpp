// The far row, the background choice and the decorations, driven by a stand-in for the player: a
// kinematic body at "ja/SoftBody" (what the level camera follows) that is also the player's central
// point, so its speed and place are exactly what a test sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/shapes/terrain.hpp"
#include "game/level/_moje.hpp"
#include "game/player/move_controller.hpp"
#include "game/player/player_world.hpp"
#include "game/scenery/ScrollingScript.hpp"
#include "game/scenery/trava_skript.hpp"

using nlohmann::json;

namespace {

constexpr float kTileWidth = 10.24f;  // "hills_01_near" at scale 1

json sprite(const std::string& name, const std::string& sprite_name, engine::Vec2 at) {
    return {{"name", name},
            {"position", {at.x, at.y}},
            {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", sprite_name}}})}};
}

class Scenery : public test_support::PlayerWorld {
  protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Copies each line into log_, since a string_view owns no text. The sink is added after
        // the base SetUp, so lines logged there are not collected.
        sink_ =
            engine::log::add_sink([this](engine::log::Level, std::string_view l) { log_.emplace_back(l); });
    }
    void TearDown() override {
        // The sink captured this fixture, so it is taken out before the base class shuts down and
        // before log_ is destroyed.
        engine::log::remove_sink(sink_);
        PlayerWorld::TearDown();
    }

    // A kinematic body is not moved by gravity or contacts, so it keeps exactly the velocity a
    // test gives it.
    static json stand_in(engine::Vec2 at) {
        return {{"name", "ja"},
                {"children", json::array({{{"name", "SoftBody"},
                                           {"position", {at.x, at.y}},
                                           {"components", json::array({{{"type", "RigidBody"},
                                                                        {"body_type", "kinematic"}}})}}})}};
    }
    static json back_camera() {
        return {{"name", "back_camera"},
                {"position", {0, 0, -10}},
                {"components", json::array({{{"type", "Camera"}, {"orthographic_size", 6}, {"depth", -1}}})},
                {"children", json::array({{{"name", "pozadie_staticke"}}})}};
    }
    // A far row of `tiles` tiles one tile width apart, the leftmost at x = `from`.
    static json row(int tiles, float from) {
        json children = json::array();
        for (int i = 0; i < tiles; ++i)
            children.push_back(
                sprite("tile" + std::to_string(i), "hills_01_near", {from + i * kTileWidth, 0}));
        return {{"name", "rad"},
                {"components", json::array({{{"type", "ScrollingScript"}}})},
                {"children", children}};
    }

    // Builds the scene and makes the stand-in the player's central point.
    void build_with_stand_in(json objects, engine::Vec2 at = {0, 1},
                             const std::string& scene_name = "player_test") {
        objects.push_back(stand_in(at));
        build(objects, scene_name);
        // The body exists only after the build, and each build replaces the scene. Both pointers
        // must therefore be set again here, or they would still point at the previous scene's
        // body.
        body_ = scene().find_path("ja/SoftBody")->get_component<engine::RigidBody>();
        game::move_controller::centrum_rb = body_;
    }
    void place(engine::Vec2 at) { body_->transform().set_position(at); }

    // The tiles' x within the row, in child order.
    std::vector<float> tile_xs() {
        // Uses local positions, so the row following the camera as a whole does not look like a
        // change; only a tile moved within the row does.
        std::vector<float> xs;
        for (engine::Transform* t : scene().find("rad")->transform().children())
            xs.push_back(t->local_position().x);
        return xs;
    }
    // Compares whole lines, so spacing matters and a partial match does not count. It searches
    // everything collected since the test began or log_ was last cleared.
    bool logged(const std::string& line) const {
        return std::find(log_.begin(), log_.end(), line) != log_.end();
    }

    engine::RigidBody* body_ = nullptr;
    std::vector<std::string> log_;
    int sink_ = 0;
};

// Brings an angle into the range from -180 up to but not including 180, so that a small lean
// either way can be compared directly. 350 becomes 890, leaves 170 after the fmod and ends as -10;
// 10 stays 10. Holds for inputs from -540 up.
float signed_angle(float degrees) {
    const float a = std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
    return a;
}

TEST_F(Scenery, RowRecyclesOneTileAFrameOnlyWhileThePlayerMoves) {
    // Four tiles lie well left of the view, the rightmost reaches past its right margin.
    build_with_stand_in(json::array({back_camera(), row(8, -55)}));
    // The eight tiles stand at x = -55, -44.76, -34.52 and so on up to 16.68.
    const std::vector<float> start = tile_xs();
    frames(30);
    EXPECT_EQ(tile_xs(), start) << "at rest nothing is recycled";

    body_->set_velocity({30, 0});
    for (int frame = 0; frame < 6; ++frame) {
        const std::vector<float> before = tile_xs();
        frames(1);
        const std::vector<float> after = tile_xs();
        std::vector<std::size_t> moved;
        for (std::size_t i = 0; i < after.size(); ++i)
            if (std::abs(after[i] - before[i]) > 1e-4f) moved.push_back(i);
        if (frame < 4) {
            // An ASSERT, because the next check reads moved[0]. In the first frame the tile at -55
            // goes to 16.68 + 10.24 = 26.92, and every later one lands one width beyond the new
            // rightmost.
            ASSERT_EQ(moved.size(), 1u) << "frame " << frame;
            const float rightmost = *std::max_element(before.begin(), before.end());
            EXPECT_NEAR(after[moved[0]], rightmost + kTileWidth, 1e-3) << "frame " << frame;
        } else {
            EXPECT_TRUE(moved.empty()) << "frame " << frame << ": the leftmost tile is still in view";
        }
    }
}

TEST_F(Scenery, RowSinksAsThePlayerClimbsWithinItsRange) {
    struct Case {
        float climb;
        float row_y;
    };
    // Beyond 50 up (or 30 down) the row stays where it was: here at the last height seen below 50.
    const Case cases[] = {{40, -2}, {-20, 1}, {60, -49.5f / 20}};
    for (const Case& c : cases) {
        // Each case gets a new scene, so its climb is measured from a row that has not sunk yet.
        build_with_stand_in(json::array({back_camera(), row(8, -40)}));
        frames(2);
        // The height changes by half a unit per frame, because the row keeps the last height it
        // saw inside the range: climbing to 60 it last sees 49.5 and stays at -49.5 / 20 = -2.475.
        // A single jump would skip those heights. The added 1e-3 lets the loop reach the final
        // height itself.
        for (float dy = 0; std::abs(dy) < std::abs(c.climb) + 1e-3f; dy += c.climb > 0 ? 0.5f : -0.5f) {
            place({0, 1 + dy});
            frames(1);
        }
        // The row moves a twentieth of the climb the other way: 40 up gives -2, 20 down gives +1.
        EXPECT_NEAR(scene().find("rad")->transform().position().y, c.row_y, 1e-3) << "climb " << c.climb;
        EXPECT_NEAR(scene().find("back_camera")->transform().position().y, 0, 1e-5)
            << "the back camera keeps its height";
    }
}

TEST_F(Scenery, RowOfOneTileSaysSoAndOnlyFollowsTheCamera) {
    // Announced before the build, as the row may log the error from then on.
    expect_error("Nothing to scroll!");
    build_with_stand_in(json::array({back_camera(), row(1, 0)}));
    body_->set_velocity({30, 0});
    frames(20);
    EXPECT_TRUE(logged("Nothing to scroll!"));
    // The single tile keeps its place in the row even though the player is moving.
    EXPECT_EQ(tile_xs(), std::vector<float>{0});
    // The level camera moves after every frame's updates, so the row follows where it stood before.
    const float main_x = scene().find("Main Camera")->transform().position().x;
    frames(1);
    // The row covers 0.8 of the camera's way: with the camera at x = 10 it stands at 8, so it
    // drifts 2 units back across the view. The back camera goes the full way.
    EXPECT_NEAR(scene().find("rad")->transform().position().x, main_x * 0.8f, 1e-3);
    EXPECT_NEAR(scene().find("back_camera")->transform().position().x, main_x, 1e-3);
}

// The real background template: the level number picks one set in both layers and the hills' colour.
TEST_F(Scenery, BackgroundSetAndHillColourFollowTheLevelNumber) {
    struct Case {
        const char* scene_name;
        const char* set;
        const char* colour;
    };
    // The last name carries no level number and gets the same set and colour as level021.
    const Case cases[] = {{"level013", "06", "ffffff"},
                          {"level021", "01", "BA8F31"},
                          {"level005", "02", "45B353"},
                          {"level019", "03", "45B353"},
                          {"player_test", "01", "BA8F31"}};
    for (const Case& c : cases) {
        // Every case logs the same line, so one left over from an earlier case would satisfy the
        // check at the end.
        log_.clear();
        build(json::array({{{"template", "level_background"}}}), c.scene_name);
        engine::SceneObject* rows = scene().find("pozadie");
        engine::SceneObject* still = scene().find("pozadie_staticke");
        std::vector<std::string> shown;
        // Collects the active sets of the moving layer first and the still layer second. Comparing
        // the whole list shows that exactly one set is on in each.
        for (engine::SceneObject* parent : {rows, still})
            for (engine::Transform* set : parent->transform().children())
                if (set->object().active_self()) shown.push_back(set->object().name());
        EXPECT_EQ(shown, (std::vector<std::string>{std::string("pozo_set") + c.set,
                                                   std::string("statik_set") + c.set}))
            << c.scene_name;
        const auto hills = scene().find_components<engine::Terrain>();
        ASSERT_EQ(hills.size(), 6u) << c.scene_name << ": the shown row's hill shapes";
        const engine::Color expected = game::_moje::hexToColor(c.colour);
        for (engine::Terrain* hill : hills) {
            EXPECT_NEAR(hill->vertex_color.r, expected.r, 1e-4) << c.scene_name;
            EXPECT_NEAR(hill->vertex_color.g, expected.g, 1e-4) << c.scene_name;
            EXPECT_NEAR(hill->vertex_color.b, expected.b, 1e-4) << c.scene_name;
        }
        // The two spaces are part of the logged line, and logged() needs an exact match.
        EXPECT_TRUE(logged("zmenil som  6 kopcov")) << c.scene_name;
    }
}

TEST_F(Scenery, GrassSwaysOnlyAtSpeedAndNotAgainBeforeItIsDone) {
    const json grass = {
        {"name", "trava"}, {"position", {0, 0.5}}, {"components", json::array({{{"type", "trava_skript"}}})}};
    build_with_stand_in(json::array({grass}), {-2, 1});
    engine::SceneObject& tuft = *scene().find("trava");
    auto& sway = *tuft.get_component<game::trava_skript>();

    // 80 frames at 3 units/s cover 4 units, from x = -2 to 2, right across the tuft at 0. It must
    // stay upright, so exactly 3 is not yet fast enough.
    body_->set_velocity({3, 0});
    frames(80);  // through the tuft and past it at exactly 3 units/s
    EXPECT_FALSE(sway.pohyb);
    EXPECT_NEAR(signed_angle(tuft.transform().local_rotation()), 0, 1e-4);

    // Starts short of the tuft at twice the speed. The loop below then finds the frame in which
    // the sway begins, so the angles are timed from there.
    place({-1.5f, 1});
    body_->set_velocity({6, 0});
    while (!sway.pohyb) frames(1);
    frames(15);  // a quarter second: leaning away from the player's way
    EXPECT_NEAR(signed_angle(tuft.transform().local_rotation()), -10, 0.5);
    body_->set_velocity({-6, 0});  // back through it while it still sways
    // 31 frames after the start, about half a second, the tuft is upright again. Had the way back
    // started a new sway, it would be leaning the other way by now.
    frames(16);
    EXPECT_NEAR(signed_angle(tuft.transform().local_rotation()), 0, 0.5)
        << "the first sway ran out undisturbed";

    // The player waits far from the tuft until the first sway is over, because a new one cannot
    // begin before that.
    place({-6, 1});
    body_->set_velocity({0, 0});
    frames(40);
    EXPECT_FALSE(sway.pohyb);
    place({1.5f, 1});
    body_->set_velocity({-6, 0});
    while (!sway.pohyb) frames(1);
    frames(15);
    EXPECT_NEAR(signed_angle(tuft.transform().local_rotation()), 10, 0.5) << "moving left it leans left";
}

TEST_F(Scenery, PictureHoldersTakeTurnsFromTheLevelsSeed) {
    // With no pictures the children are still an empty array, so the holder exists but has nothing
    // to show.
    auto holder = [](const std::string& name, int pictures) {
        json children = json::array();
        for (int i = 0; i < pictures; ++i)
            children.push_back(sprite("obrazok" + std::to_string(i), "cloud_1", {0, 0}));
        return json{{"name", name},
                    {"components", json::array({{{"type", "obrazok_skript"}}})},
                    {"children", children}};
    };
    // Level 7 seeds the clouds' counter with 7; a holder without pictures leaves it alone.
    build(json::array({holder("mrak (1)", 4), holder("mrak prazdny", 0), holder("mrak (2)", 4),
                       holder("mrak (3)", 4), holder("kost", 4)}),
          "level007");
    frames(1);
    // Returns the index of every active picture, so comparing with a list of one also shows that
    // the others are hidden.
    auto shown = [this](const std::string& name) {
        std::vector<int> on;
        const auto& pictures = scene().find(name, true)->transform().children();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->object().active_self()) on.push_back(int(i));
        return on;
    };
    // The clouds share one counter: after 7 come 8, 9 and 10, which modulo 4 show pictures 0, 1
    // and 2. If the empty holder took a turn, "mrak (2)" would show 2.
    EXPECT_EQ(shown("mrak (1)"), std::vector<int>{0});
    EXPECT_EQ(shown("mrak (2)"), std::vector<int>{1});
    EXPECT_EQ(shown("mrak (3)"), std::vector<int>{2});
    // This holder counts for itself from the same seed; a turn after the three clouds would have
    // given picture 3.
    EXPECT_EQ(shown("kost"), std::vector<int>{0}) << "level 7: 7 mod 4 = 3, one on wraps to 0";
}

TEST_F(Scenery, EyesWatchThePlayerAndSpinnersTurn) {
    const json eye = {
        {"name", "oko"},
        {"position", {5, 1}},
        {"components", json::array({{{"type", "oko_skript"}}})},
        {"children",
         json::array({{{"name", "podoko"}, {"children", json::array({{{"name", "zrenicka"}}})}}})}};
    const json fan = {{"name", "fen"}, {"components", json::array({{{"type", "animacia_fen"}}})}};
    const json flip = {
        {"name", "kvet"}, {"scale", {2, 1}}, {"components", json::array({{{"type", "rotacia_particles"}}})}};
    build_with_stand_in(json::array({eye, fan, flip}), {8, 4});
    frames(30);
    engine::Transform& pupil = scene().find_path("oko/podoko/zrenicka")->transform();
    // From the eye at (5, 1) the player at (8, 4) is 3 right and 3 up, which is 45 degrees.
    // Straight below, the angle reads 270 and not -90.
    EXPECT_NEAR(pupil.rotation(), 45, 1e-3);
    place({5, -2});
    frames(1);
    EXPECT_NEAR(pupil.rotation(), 270, 1e-3);

    // 30 frames and then one more have run, 31 in all. At 100 degrees a second and 60 frames a
    // second that makes about 51.7 degrees.
    EXPECT_NEAR(scene().find("fen")->transform().local_rotation(), 100 * 31 / 60.0f, 1e-2);
    // This spinner turns by squeezing its width with the cosine of the same angle: 2 * cos(51.7)
    // is about 1.24. The height keeps its scale of 1.
    EXPECT_NEAR(scene().find("kvet")->transform().local_scale().x,
                2 * std::cos(100 * 31 / 60.0f * engine::kDegToRad), 1e-3);
    EXPECT_NEAR(scene().find("kvet")->transform().local_scale().y, 1, 1e-6);
}

TEST_F(Scenery, FadeInsStartTransparent) {
    json tree = sprite("strom", "bush", {0, 0});
    // Entry 0 is the SpriteRenderer that sprite() put there. The tree starts fully opaque, so the
    // 0.3 checked below can only come from set_alpha.
    tree["components"][0]["color"] = {1, 1, 1, 1};
    tree["components"].push_back({{"type", "set_alpha"}, {"alpha", 0.3}});
    tree["children"] = json::array({sprite("list", "grass_tuft", {0, 1})});
    json alone = sprite("kamen", "bush", {3, 0});
    // With vratane_deti off the alpha setting of 0.3 is not used and the sprite goes to 0.
    alone["components"].push_back({{"type", "set_alpha"}, {"alpha", 0.3}, {"vratane_deti", false}});
    // A shape has no SpriteRenderer, so its fade shows in the alpha of the Terrain's vertex
    // colour, which goes to 0 despite the 0.3.
    json shape = {{"name", "plocha"},
                  {"components",
                   json::array({{{"type", "Terrain"}, {"closed", true}, {"points", {{0, 0}, {1, 0}, {1, 1}}}},
                                {{"type", "set_alpha"}, {"alpha", 0.3}}})}};
    build(json::array({tree, alone, shape}));
    frames(2);
    auto alpha = [this](const std::string& path) {
        return scene().find_path(path)->get_component<engine::SpriteRenderer>()->alpha();
    };
    EXPECT_NEAR(alpha("strom"), 0.3f, 1e-4) << "the whole tree goes to the setting";
    EXPECT_NEAR(alpha("strom/list"), 0.3f, 1e-4);
    EXPECT_NEAR(alpha("kamen"), 0, 1e-6) << "a lone sprite always goes to 0";
    EXPECT_NEAR(scene().find("plocha")->get_component<engine::Terrain>()->vertex_color.a, 0, 1e-6);
}

}  // namespace
