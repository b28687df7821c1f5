/*
 * Checks the small interface parts of a level: hover buttons with the hand cursor, the keeper that
 * allows one instance, the log window and the frame rate overlay. The fixture opens the scene
 * without a player and lets it run for 0.3 s before each test. Pointer events are passed straight
 * to the button's handlers, not through the input system, and their effect is read from the
 * button's scale and from the cursor component on the main camera's object.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/level/HUDFPS.hpp"
#include "game/level/_moje.hpp"
#include "game/level/level_world.hpp"
#include "game/level/log_skript.hpp"
#include "game/level/moj_btn_skript.hpp"
#include "game/level/set_cursor.hpp"
#include "game/level/singleton.hpp"

namespace {

class InterfacePieces : public test_support::LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        open_flow_scene();
        seconds(0.3);
    }
    // The path must lead to an object with this component, as both results are dereferenced
    // unchecked.
    game::moj_btn_skript& button(const char* path) {
        return *scene().find_path(path)->get_component<game::moj_btn_skript>();
    }
    game::set_cursor& cursor() {
        return *engine::Camera::main(scene())->object().get_component<game::set_cursor>();
    }
    engine::PointerEvent pointer{};
};

}  // namespace

TEST_F(InterfacePieces, AHoverScaledButtonGrowsBy1_2AndComesBackExactly) {
    auto& b = button("Canvas/options_btn");
    const engine::Vec2 scene_scale = b.transform().local_scale();
    b.on_pointer_enter(pointer);
    EXPECT_FLOAT_EQ(b.transform().local_scale().x, scene_scale.x * 1.2f);
    EXPECT_TRUE(cursor().ruka);
    b.on_pointer_exit(pointer);
    // Compared exactly: dividing the grown scale by 1.2 could leave a rounding error, putting back
    // a remembered scale cannot.
    EXPECT_EQ(b.transform().local_scale(), scene_scale);
    EXPECT_FALSE(cursor().ruka);
    b.on_pointer_enter(pointer);
    b.on_pointer_click(pointer);
    EXPECT_EQ(b.transform().local_scale(), scene_scale);
    EXPECT_TRUE(cursor().ruka) << "the hand stays until the pointer leaves";
}

TEST_F(InterfacePieces, HoverScalesFromTheScaleTheGameGaveTheButton) {
    auto& b = button("Canvas/options_btn");
    b.transform().set_local_scale({3, 3});  // as the success screen's pop-in leaves its buttons
    b.on_pointer_enter(pointer);
    // 3 * 1.2 = 3.6, so the base is the scale at the moment the pointer enters, not the one the
    // scene began with.
    EXPECT_FLOAT_EQ(b.transform().local_scale().x, 3.6f);
    b.on_pointer_exit(pointer);
    EXPECT_EQ(b.transform().local_scale(), (engine::Vec2{3, 3}));

    b.on_pointer_enter(pointer);
    b.transform().set_local_scale({2, 2});  // a tween still running writes over the hover
    b.on_pointer_exit(pointer);
    EXPECT_EQ(b.transform().local_scale(), (engine::Vec2{2, 2})) << "leaving keeps the tween's scale";
}

TEST_F(InterfacePieces, AButtonWithoutSettingsOnlyPlaysItsSounds) {
    engine::SceneObject& plain = scene().create_object("plain", scene().find("Canvas"));
    plain.add_component<engine::UiImage>().set_color({0.2f, 0.4f, 0.6f, 1});
    auto& b = plain.add_component<game::moj_btn_skript>();
    // The new component gets a frame to set itself up before it receives pointer events.
    frames(1);
    b.on_pointer_enter(pointer);
    EXPECT_EQ(plain.transform().local_scale(), (engine::Vec2{1, 1}));
    EXPECT_FLOAT_EQ(plain.get_component<engine::UiImage>()->color().r, 0.2f);
    EXPECT_TRUE(b.ps) << "the interface sounds were found";
}

TEST_F(InterfacePieces, ClosingTheOptionsPanelUnderThePointerRestoresIt) {
    level().options_menu_prid();
    frames(1);  // the panel is off until paused, so its buttons set up on the frame it opens
    button("Canvas/options_menu/close_btn").on_pointer_enter(pointer);
    ASSERT_TRUE(cursor().ruka);
    level().options_menu_odid();
    // No pointer exit is sent: closing the panel must itself take the hand away, within the call
    // and without another frame.
    EXPECT_FALSE(cursor().ruka);
}

TEST_F(InterfacePieces, ASecondKeeperIsDiscardedAndTheFirstStays) {
    engine::SceneObject& first = scene().create_object("gramec_melodia");
    first.add_component<game::singleton>();
    engine::SceneObject& second = scene().create_object("gramec_melodia");
    second.add_component<game::singleton>();
    frames(1);
    EXPECT_EQ(game::singleton::playerInstance.get(), first.get_component<game::singleton>());
    EXPECT_TRUE(first.keep_alive());
    EXPECT_EQ(scene().find("gramec_melodia"), &first);
    EXPECT_EQ(scene().find_components<game::singleton>().size(), 1u);
}

TEST_F(InterfacePieces, TheLogWindowComesWithTheFirstLineAndStaysSingle) {
    // Logged with the switch off, this line must neither open the window nor turn up in the text
    // later, which is why log_str holds just the two lines that follow.
    game::_moje::log("hidden");
    EXPECT_EQ(scene().find("log_skript_go"), nullptr);
    game::_moje::ukaz_logicko = true;
    game::_moje::log("one");
    game::_moje::log("two");
    frames(1);
    ASSERT_NE(scene().find("log_skript_go"), nullptr);
    EXPECT_EQ(scene().find_components<game::log_skript>().size(), 1u);
    EXPECT_EQ(game::_moje::log_str, "one\ntwo");
}

TEST_F(InterfacePieces, TheFrameRateOverlayNeedsTheDebugSwitch) {
    auto& off = scene().create_object("fps_off").add_component<game::HUDFPS>();
    frames(2);
    EXPECT_FALSE(off.enabled());
    // Set before the second overlay is created; the first has already switched itself off.
    engine::SettingsStore::global().set_int("ukaz_fps", 1);
    auto& on = scene().create_object("fps_on").add_component<game::HUDFPS>();
    // 40 frames at 60 a second are about 0.67 s, enough for the overlay to have worked out a rate.
    frames(40);
    EXPECT_TRUE(on.enabled());
    EXPECT_EQ(on.sFPS, "60");
}
