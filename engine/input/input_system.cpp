/*
 * Feeds every input source through one path. Device events are gathered into a list first, then
 * that list, the replay's events for the frame and the injected ones go through the private apply,
 * which updates the state and, while recording, files the event under the current recorded frame.
 * Playback and recording each count polls, so poll_input must run once a frame for a replay to
 * stay in step.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/sdl_input_translation.hpp"

namespace engine {
namespace {
constexpr Uint32 kDeviceSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
}

InputSystem::InputSystem(const InputSystemDesc& desc) : read_devices_(desc.read_devices) {
    input_.set_mouse_as_touch(desc.mouse_as_touch);
    // When SDL cannot start, clearing the flag makes poll_input skip the pump and keeps the
    // destructor from quitting subsystems that never started.
    if (read_devices_ && SDL_InitSubSystem(kDeviceSubsystems) != 0) {
        log::warning(std::string("input: no SDL events: ") + SDL_GetError());
        read_devices_ = false;
    }
}

InputSystem::~InputSystem() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (read_devices_) SDL_QuitSubSystem(kDeviceSubsystems);
}

void InputSystem::poll_input(Engine& engine) {
    input_.begin_frame();
    if (read_devices_) {
        std::vector<InputEvent> events;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle_device_event(e, engine, events);
        for (const InputEvent& event : events) apply(event);
    }
    if (auto it = replay_.frames.find(replay_frame_); it != replay_.frames.end())
        for (const InputEvent& event : it->second) apply(event);
    // Advances on frames without events too, and when nothing plays; play() sets it back to 0.
    ++replay_frame_;
    std::vector<InputEvent> injected;
    // Taking the whole list applies each injected event once; later ones wait for the next poll.
    injected.swap(injected_);
    for (const InputEvent& event : injected) apply(event);
    input_.end_frame();
    if (recording_) {
        // One step is stored per poll even without events, so steps[n] belongs to the events in
        // frames[n].
        recorded_.steps.push_back(engine.time().unscaled_delta);
        ++recorded_frame_;
    }
}

void InputSystem::handle_device_event(const SDL_Event& e, Engine& engine, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            engine.quit();
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index here but an instance id on removal, hence the different
            // lookups.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            return;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
            std::erase_if(controllers_, [gone](SDL_GameController* c) {
                if (c != gone) return false;
                SDL_GameControllerClose(c);
                return true;
            });
            // With another controller still open no reset is sent.
            if (controllers_.empty()) out.push_back(GamepadResetEvent{});
            return;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus would otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_held(out);
            // Goes on to translate_sdl_event, which appends its own focus events after these
            // releases.
            break;
        default:
            break;
    }
    translate_sdl_event(e, out);
}

// Releases are made as events instead of changing the state directly, so a recording contains
// them.
void InputSystem::release_held(std::vector<InputEvent>& out) const {
    for (int k = 0; k < kKeyCount; ++k)
        if (input_.key_held(Key(k))) out.push_back(KeyEvent{Key(k), false});
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (input_.mouse_held(MouseButton(b))) out.push_back(MouseButtonEvent{MouseButton(b), false});
}

void InputSystem::apply(const InputEvent& event) {
    input_.apply(event);
    if (recording_) recorded_.frames[recorded_frame_].push_back(event);
}

void InputSystem::play(Replay replay) {
    replay_ = std::move(replay);
    replay_frame_ = 0;
    if (replay_.mouse_as_touch) input_.set_mouse_as_touch(*replay_.mouse_as_touch);
}

void InputSystem::start_recording(std::string scene) {
    recorded_ = Replay{};
    recorded_.scene = std::move(scene);
    recorded_.mouse_as_touch = input_.mouse_as_touch();
    recorded_frame_ = 0;
    recording_ = true;
}

Replay InputSystem::stop_recording() {
    recording_ = false;
    return std::move(recorded_);
}

const Input& input() {
    static const Input kNoInput;
    if (!Engine::has_current()) return kNoInput;
    const InputSystem* system = Engine::current().system<InputSystem>();
    return system ? system->state() : kNoInput;
}

}  // namespace engine
