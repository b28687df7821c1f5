#pragma once
// The game's real menu scenes with every engine system the menu uses: input fed by injected events,
// physics, tweens, silent audio, the interface and, offscreen, drawing (so frames can be captured).
// The settings store lives in a fresh folder per test; `restart()` forgets the in-memory store and the
// class-wide state, as a new start of the game would, keeping the saved file.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/input/key.hpp"
#include "engine/render/render_device.hpp"
#include "game/menu/temp_user_folder.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
class InputSystem;
class RenderSystem;
class SceneObject;
}  // namespace engine

namespace game {
class _menu;
}

namespace test_support {

class MenuSceneTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a scene of data/scenes now.
    void open(const std::string& scene);
    // A new start of the game: class-wide state reset, the store read again from disk, the menu opened.
    void restart(const std::string& scene = "_menu");
    // Back in the menu after winning `level` from the map for the first time: the next level is
    // unlocked and saved, and the map is to show its path growing.
    void back_from_first_win(int level);
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

    engine::SceneObject& find(const std::string& path);
    game::_menu& menu();
    // Clicks the button on the object at that scene path (through its bindings).
    void click(const std::string& path);
    void press(engine::Key key);
    // A pointer press, moves and release through the input system, one frame each step.
    void pointer_down(engine::Vec2 screen);
    void pointer_move(engine::Vec2 screen);
    void pointer_up();
    // Writes the next frame to a PNG under $WOBBLE_MENU_SHOTS (nothing when it is unset).
    void shot(const std::string& name);
    // From here on frames are drawn offscreen at this size, for looking at them (`render_->capture`).
    // A new start of the game, as restart() is, opening `scene`.
    void draw_offscreen(int width, int height, const std::string& scene);

    TempUserFolder folder_;
    engine::InputSystem* input_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    std::unique_ptr<engine::RenderDevice> device_;

  private:
    void add_systems();
    int offscreen_width_ = 0;  // 0: offscreen at 1280x720 only with WOBBLE_MENU_SHOTS
    int offscreen_height_ = 0;
};

}  // namespace test_support
