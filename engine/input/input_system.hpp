#pragma once
// Input: keys, mouse, touches and the gamepad for the frame order's first stage.
//
// The InputSystem owns the SDL event pump (it is the only code that calls SDL_PollEvent; the window's
// close request reaches Engine::quit from here) and one Input state that game code reads through
// engine::input(). At every poll_input it starts a new input frame, applies in this order: device
// events (when reading devices), the replay's events for this frame, events injected since the last
// poll; then it settles the touches. Recording keeps every applied event by frame, each frame's time
// step and whether the mouse was a finger, for a replay file.
//
// Headless runs do not read devices, so only replays and injected events move the game.
#include <SDL.h>

#include <vector>

#include "engine/core/system.hpp"
#include "engine/input/input.hpp"
#include "engine/input/replay.hpp"

namespace engine {

struct InputSystemDesc {
    // Poll SDL for keyboard, mouse, touch, window and game controller events.
    bool read_devices = true;
    bool mouse_as_touch = false;
};

class InputSystem : public System {
  public:
    explicit InputSystem(const InputSystemDesc& desc = {});
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void poll_input(Engine& engine) override;

    Input& state() { return input_; }
    const Input& state() const { return input_; }

    // Applied at the next poll_input, after that frame's device and replay events.
    void inject(const InputEvent& event) { injected_.push_back(event); }

    // Plays the replay's frame 0 at the next poll_input, frame 1 at the one after, and so on; a replay
    // that says whether the mouse was a finger sets that too.
    void play(Replay replay);
    bool playing() const { return replay_frame_ <= replay_.last_frame(); }

    void start_recording(std::string scene);
    // The events applied since start_recording by frame, and the frames' steps; recording stops.
    Replay stop_recording();

  private:
    void handle_device_event(const SDL_Event& event, Engine& engine, std::vector<InputEvent>& out);
    void release_held(std::vector<InputEvent>& out) const;
    void apply(const InputEvent& event);

    bool read_devices_;
    Input input_;
    std::vector<InputEvent> injected_;
    std::vector<SDL_GameController*> controllers_;
    Replay replay_;
    int replay_frame_ = 0;
    bool recording_ = false;
    Replay recorded_;
    int recorded_frame_ = 0;
};

// The current engine's input state (an empty one when the engine has no InputSystem).
const Input& input();

}  // namespace engine
