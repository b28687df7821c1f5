#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "game/level/_game.hpp"
#include "game/player/ovladanie_skript.hpp"
#include "support/engine_fixture.hpp"

using engine::TouchPhase;
using game::ovladanie_skript;

namespace {

class TouchButtons : public test_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine_->add_system<engine::InputSystem>(engine::InputSystemDesc{.read_devices = false});
        engine_->add_system<engine::PhysicsSystem>();
        auto& camera_object = scene().create_object("Main Camera");
        camera_object.set_tag("MainCamera");
        camera_object.transform().set_position(engine::Vec3{0, 0, -10});
        camera = &camera_object.add_component<engine::Camera>();
        auto& holder = scene().create_object("ovladanie");
        input = &holder.add_component<ovladanie_skript>();
        float x = -6;
        for (const char* name : {"left_btn", "right_btn", "up_btn", "down_btn"}) {
            auto& button = scene().create_object(name, &holder);
            button.set_layer(engine::Layers::index("UI"));
            button.transform().set_position(engine::Vec2{x, -3});
            buttons[name] = &button.add_component<engine::BoxCollider>();
            x += 4;
        }
        frames(1);
    }

    void touch(const char* button, TouchPhase phase) {
        input->ovladanie_buttons(button ? buttons.at(button) : nullptr, 0, {}, phase);
    }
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
    game::_game::failed_vybehlo = true;
    frames(1);
    EXPECT_EQ(flags(), "");
    EXPECT_FALSE(input->object().active_self());
    finger(1, engine::FingerAction::move, screen_of("right_btn"));
    frames(2);
    EXPECT_EQ(flags(), "");
}

}  // namespace
