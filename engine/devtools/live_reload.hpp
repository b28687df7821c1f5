#pragma once
// Live reload for level makers: a key (F5 in the game) reads the active scene's file again, with its
// templates, and swaps it in at the end of the frame, started as a fresh scene would be (time scale
// 1, full master volume: a reload from the pause panel must not come back frozen and silent). When
// both the old and the new scene hold the object at `keep_place_of` (the player), the new one's whole
// tree is moved so that the object stands where the old one stood.
// A file that does not load changes nothing: the old scene plays on, and the error goes to the log
// and onto the screen (an immediate-mode GUI box at the top) for a while; a good reload says so
// briefly. Add it after the InputSystem and after the UiSystem, like the PhysicsOverlay.
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/system.hpp"
#include "engine/input/key.hpp"

namespace engine {

struct LiveReloadDesc {
    Key key = Key::f5;
    // A scene path ("ja/SoftBody"); empty keeps nothing.
    std::string keep_place_of;
};

class LiveReload : public System {
  public:
    static constexpr double kErrorSeconds = 20;
    static constexpr double kDoneSeconds = 2;

    explicit LiveReload(LiveReloadDesc desc = {}) : desc_(std::move(desc)) {}

    void poll_input(Engine& engine) override;
    void scene_activated(Scene& scene) override;
    void render(Scene& scene) override;

    // Reads the active scene's file again now; the swap follows at the end of the frame. False (and
    // the message says why) when it cannot be read.
    bool reload(Engine& engine);

    // What the screen shows, while it shows it ("" otherwise).
    std::string message() const;
    bool message_is_error() const { return error_; }

  private:
    void say(std::string text, bool error);

    LiveReloadDesc desc_;
    bool swap_pending_ = false;
    std::optional<Vec2> kept_place_;
    std::string message_;
    bool error_ = false;
    double message_until_ = 0;
};

}  // namespace engine
