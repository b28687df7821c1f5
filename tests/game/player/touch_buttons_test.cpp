/*
 * Checks the touch buttons from the finger down to the static left, right, up and down flags of
 * ovladanie_skript. TouchButtons builds a bare scene with four box colliders and tests the press
 * rules, first by direct calls and then through injected finger events. The TouchLayout test feeds
 * touch_layout plain screen sizes and needs no engine. LevelTouchButtons loads level001 and
 * compares the buttons standing there with what touch_layout returns for the current screen.
 * Injected events take effect when a frame runs, so the tests inject, run a frame and then read
 * the flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/level/_game.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/player/comfort_settings.hpp"
#include "game/player/ovladanie_skript.hpp"
#include "game/player/player_world.hpp"
#include "game/player/touch_layout.hpp"
#include "support/engine_fixture.hpp"

using engine::TouchPhase;
using game::ovladanie_skript;

namespace {

class TouchButtons : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With read_devices off, the input comes from the events that finger() injects, not from
        // the machine's own devices.
        engine_->add_system<engine::InputSystem>(engine::InputSystemDesc{.read_devices = false});
        engine_->add_system<engine::PhysicsSystem>();
        auto& camera_object = scene().create_object("Main Camera");
        camera_object.set_tag("MainCamera");
        camera_object.transform().set_position(engine::Vec3{0, 0, -10});
        camera = &camera_object.add_component<engine::Camera>();
        auto& holder = scene().create_object("ovladanie");
        input = &holder.add_component<ovladanie_skript>();
        float x = -6;
        // The buttons stand in a row at x = -6, -2, 2 and 6, all at y = -3. Each is a child of the
        // object that carries the input script, and its collider is kept by name so that a test
        // can hit it or aim at it.
        for (const char* name : {"left_btn", "right_btn", "up_btn", "down_btn"}) {
            auto& button = scene().create_object(name, &holder);
            button.set_layer(engine::Layers::index("UI"));
            button.transform().set_position(engine::Vec2{x, -3});
            buttons[name] = &button.add_component<engine::BoxCollider>();
            x += 4;
        }
        frames(1);
    }

    // Skips the screen and the camera and tells the script directly which collider was hit. A null
    // button stands for a touch over nothing. A name missing from the map makes at() throw, so a
    // typo cannot pass for an empty hit.
    void touch(const char* button, TouchPhase phase) {
        input->ovladanie_buttons(button ? buttons.at(button) : nullptr, 0, {}, phase);
    }
    // The letters come in the fixed order L, R, U, D whatever was pressed first, so one string
    // comparison checks all four flags, including those that must be off.
    std::string flags() const {
        return std::string(ovladanie_skript::left ? "L" : "") + (ovladanie_skript::right ? "R" : "") +
               (ovladanie_skript::up ? "U" : "") + (ovladanie_skript::down ? "D" : "");
    }
    engine::Vec2 screen_of(const char* button) const {
        return camera->world_to_screen(buttons.at(button)->object().transform().position()).xy();
    }
    void finger(std::int64_t id, engine::FingerAction action, engine::Vec2 at) {
        engine_->system<engine::InputSystem>()->inject(engine::FingerEvent{id, action, at});
    }

    engine::Camera* camera = nullptr;
    ovladanie_skript* input = nullptr;
    std::map<std::string, engine::BoxCollider*> buttons;
};

// Left/right and up/down act as two separate pairs. A press replaces the other button of its own
// pair only, and an ending touch clears the whole pair of the button under it. In the last case D
// survives an end over left_btn but goes with an end over up_btn, although up_btn was never
// pressed.
TEST_F(TouchButtons, PressAndReleaseRulesPerTouch) {
    struct Step {
        const char* hit;
        TouchPhase phase;
        const char* flags_after;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"sliding from left onto up and lifting there keeps left",
         {{"left_btn", TouchPhase::began, "L"},
          {"up_btn", TouchPhase::moved, "LU"},
          {"up_btn", TouchPhase::ended, "L"}}},
        {"a still finger does not win its button back",
         {{"right_btn", TouchPhase::began, "R"},
          {"left_btn", TouchPhase::began, "L"},
          {"right_btn", TouchPhase::stationary, "L"},
          {"right_btn", TouchPhase::moved, "R"}}},
        {"lifting over nothing releases both pairs",
         {{"right_btn", TouchPhase::began, "R"},
          {"down_btn", TouchPhase::began, "RD"},
          {nullptr, TouchPhase::ended, ""}}},
        {"a cancelled touch releases nothing",
         {{"up_btn", TouchPhase::began, "U"}, {nullptr, TouchPhase::cancelled, "U"}}},
        {"ending on the other pair's button keeps this pair",
         {{"down_btn", TouchPhase::began, "D"},
          {"left_btn", TouchPhase::ended, "D"},
          {"up_btn", TouchPhase::ended, ""}}},
    };
    for (const Case& c : cases) {
        // The flags are static, so whatever a case leaves pressed would carry over into the next
        // one; the first case, for example, ends with L still set.
        input->resetuj_buttons();
        int i = 0;
        for (const Step& step : c.steps) {
            touch(step.hit, step.phase);
            EXPECT_EQ(flags(), step.flags_after) << c.what << ", step " << i++;
        }
    }
}

TEST_F(TouchButtons, RealTouchesFindButtonsThroughTheCamera) {
    finger(7, engine::FingerAction::down, screen_of("right_btn"));
    frames(1);
    EXPECT_EQ(flags(), "R");
    // Finger 7 slides without lifting, so this arrives as a move: it adds U from the other pair
    // and leaves R as it was.
    finger(7, engine::FingerAction::move, screen_of("up_btn"));
    frames(1);
    EXPECT_EQ(flags(), "RU");
    finger(7, engine::FingerAction::up, screen_of("up_btn"));
    frames(1);
    EXPECT_EQ(flags(), "R") << "ending over up_btn leaves the left/right pair";
    finger(8, engine::FingerAction::down, {640, 700});
    frames(1);
    finger(8, engine::FingerAction::up, {640, 700});
    frames(1);
    EXPECT_EQ(flags(), "") << "another finger lifting over empty screen releases";
}

TEST_F(TouchButtons, LevelEndSwitchesTheInputOff) {
    finger(1, engine::FingerAction::down, screen_of("left_btn"));
    frames(1);
    EXPECT_EQ(flags(), "L");
    // A button is held at this point, so the empty flags below show a real release and not just
    // that nothing was pressed.
    game::_game::failed_vybehlo = true;
    frames(1);
    EXPECT_EQ(flags(), "");
    EXPECT_FALSE(input->object().active_self());
    // The same finger is still down and slides onto another button, which must no longer press
    // anything now that the script's object is inactive.
    finger(1, engine::FingerAction::move, screen_of("right_btn"));
    frames(2);
    EXPECT_EQ(flags(), "");
}

}  // namespace

// Where the buttons stand, for every screen shape from 4:3 to 21:9 and each choice.
TEST(TouchLayout, FingerSizedButtonsInTheBottomCornersOfEveryScreen) {
    struct Screen {
        const char* what;
        engine::Vec2 size;
        float ppi;
    };
    const Screen screens[] = {
        {"phone in the browser, 19.5:9 CSS px", {844, 390}, 160},
        {"phone, 19.5:9 device pixels", {2532, 1170}, 460},
        {"tablet 4:3", {2048, 1536}, 264},
        {"21:9 phone", {2520, 1080}, 400},
        {"desktop window", {1280, 720}, 96},
    };
    const game::TouchLayoutChoice choices[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Screen& s : screens)
        for (const game::TouchLayoutChoice& choice : choices) {
            const auto l = game::touch_layout(s.size, s.ppi, choice);
            const std::string what = std::string(s.what) + (choice.large ? ", large" : "") +
                                     (choice.left_handed ? ", left-handed" : "");
            // Pixels divided by pixels per inch give inches, and 25.4 turns them into millimetres.
            // At 460 ppi the 12 mm minimum is about 217 pixels, at 160 ppi about 76.
            EXPECT_GE(l.diameter / s.ppi * 25.4f, choice.large ? 16.0f : 12.0f) << what;
            const engine::Vec2 centres[] = {l.left, l.right, l.up, l.down};
            for (engine::Vec2 c : centres) {
                EXPECT_GE(c.x - l.diameter / 2, 0) << what;
                EXPECT_LE(c.x + l.diameter / 2, s.size.x) << what;
                EXPECT_GE(c.y - l.diameter / 2, 0) << what;
                EXPECT_LT(c.y, s.size.y / 3) << what << ": within a thumb's reach of the bottom edge";
            }
            // Goes through the six different pairs of buttons. Two circles of radius hit_radius
            // stay apart when their centres are at least twice that radius from each other, so one
            // touch cannot fall into two buttons.
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    EXPECT_GE((centres[i] - centres[j]).length(), 2 * l.hit_radius)
                        << what << ": hit areas apart";
            // The hit circle is larger than the drawn one, so a touch just outside the rim still
            // counts.
            EXPECT_GT(l.hit_radius, l.diameter / 2) << what;
            EXPECT_LT(l.left.x, l.right.x) << what;
            // Left lies left of right, as checked above, so if right is in the left half of the
            // screen the whole pair is.
            const bool moves_left = l.right.x < s.size.x / 2;
            EXPECT_EQ(moves_left, !choice.left_handed) << what;
            EXPECT_EQ(l.up.x < s.size.x / 2, choice.left_handed) << what;
            // Each pair sits in its own corner, the jump button nearest the edge.
            EXPECT_LT(std::abs(l.up.x - (choice.left_handed ? 0 : s.size.x)),
                      std::abs(l.down.x - (choice.left_handed ? 0 : s.size.x)))
                << what;
        }
}

// The buttons of a real level, laid out by the level's own touch input.
class LevelTouchButtons : public test_support::PlayerWorld {
  protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        engine_->scenes().load_now("level001");
        frames(2);
    }
    engine::InputSystem& input() { return *engine_->system<engine::InputSystem>(); }
    engine::Camera& camera() { return *engine::Camera::main(scene()); }
    engine::SceneObject& button(const char* name) {
        return *scene().find_path(std::string("Main Camera/ovladanie/") + name);
    }
    // The expected places come from the function under test in the group above, with the current
    // screen and the default choice. These tests therefore check that the level puts its buttons
    // there, not the layout's arithmetic.
    game::TouchLayout layout() const {
        return game::touch_layout({float(engine::Screen::width()), float(engine::Screen::height())},
                                  engine::Screen::pixels_per_inch(), {});
    }
    // As a fixture member it exists before SetUp loads the level and lasts until after TearDown,
    // so it spans the settings that a test toggles.
    test_support::TempUserFolder folder_;
};

TEST_F(LevelTouchButtons, HitAreasStayWhereTheButtonsAreDrawnUnderEveryZoom) {
    struct Button {
        const char* name;
        // A pointer to a member, so that one loop can read left, right, up or down from the same
        // layout.
        engine::Vec2 game::TouchLayout::*centre;
        bool* flag;
    };
    const Button buttons[] = {{"left_btn", &game::TouchLayout::left, &ovladanie_skript::left},
                              {"right_btn", &game::TouchLayout::right, &ovladanie_skript::right},
                              {"up_btn", &game::TouchLayout::up, &ovladanie_skript::up},
                              {"down_btn", &game::TouchLayout::down, &ovladanie_skript::down}};
    const game::TouchLayout l = layout();
    // Zero differs from the size of any working camera, so the first zoom passes the check too;
    // after that each size must differ from the one before.
    float last_size = 0;
    for (float zoom : {0.0f, 4.0f, -2.5f}) {
        camera_work().extra_zoom = zoom;
        frames(2);
        EXPECT_NE(camera().orthographic_size(), last_size) << "the zoom took effect";
        last_size = camera().orthographic_size();
        for (const Button& b : buttons) {
            const engine::Vec2 centre = l.*b.centre;
            // Goes back from the button's place in the world to pixels through the zoomed camera.
            // The layout is fixed in pixels, so the button has to be moved in the world whenever
            // the zoom changes.
            const engine::Vec2 drawn = camera().world_to_screen(button(b.name).transform().position()).xy();
            EXPECT_NEAR((drawn - centre).length(), 0, 0.5f) << b.name << " at zoom " << zoom;
            // Well off the centre but inside the drawn circle: the old buttons missed such touches.
            const engine::Vec2 at = centre + engine::Vec2{0.45f * l.diameter, 0};
            // 0.45 of the diameter is nine tenths of the drawn radius: with a diameter of 200 the
            // finger lands 90 pixels from the centre, 10 inside the rim.
            input().inject(engine::FingerEvent{5, engine::FingerAction::down, at});
            frames(1);
            EXPECT_TRUE(*b.flag) << b.name << " at zoom " << zoom;
            // Lifting over the same button clears its pair, so the next button starts with its
            // flag off.
            input().inject(engine::FingerEvent{5, engine::FingerAction::up, at});
            frames(1);
            EXPECT_FALSE(*b.flag) << b.name << " at zoom " << zoom;
        }
    }
}

TEST_F(LevelTouchButtons, KeysHideTheButtonsAndTheNextTouchBringsThemBack) {
    // Looks at the button's "face" child, because the picture is what gets hidden.
    const auto shown = [&] { return button("up_btn").find("face")->active_self(); };
    EXPECT_TRUE(shown());
    key(engine::Key::right, true);
    frames(1);
    EXPECT_FALSE(shown());
    key(engine::Key::right, false);
    // The place comes from the layout and not from the scene, since the finger has to land where a
    // button that is now hidden will appear.
    const engine::Vec2 at = layout().up;
    input().inject(engine::FingerEvent{2, engine::FingerAction::down, at});
    frames(1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(ovladanie_skript::up) << "the touch that brings them back also presses";
    input().inject(engine::FingerEvent{2, engine::FingerAction::up, at});
    frames(1);
}

TEST_F(LevelTouchButtons, LeftHandedAndLargeChoicesMoveAndGrowTheButtons) {
    game::comfort::toggle(game::comfort::kLeftHandedKey);
    game::comfort::toggle(game::comfort::kLargeButtonsKey);
    frames(1);
    // The expected layout has both choices on, matching the two toggles above. The level is
    // already running, so the buttons have to follow the settings without a reload.
    const game::TouchLayout l =
        game::touch_layout({float(engine::Screen::width()), float(engine::Screen::height())},
                           engine::Screen::pixels_per_inch(), {true, true});
    const engine::Vec2 up = camera().world_to_screen(button("up_btn").transform().position()).xy();
    EXPECT_NEAR((up - l.up).length(), 0, 0.5f);
    EXPECT_LT(up.x, engine::Screen::width() / 2.0f) << "jump moves to the left thumb";
    EXPECT_GT(l.diameter, layout().diameter);
}
