#pragma once
// The engine: owns time, the scene manager and the list of systems, and runs one frame in the fixed
// order. One Engine is current at a time (the program's, or a test's); game code reaches it through
// Engine::current(). A frame is one function call so that a desktop loop or a browser can drive it.
#include <memory>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/core/system.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool has_current();

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Scene& scene() { return scenes_.active(); }

    // Systems run in the order added; the engine keeps them alive.
    template <class T, class... Args>
    T& add_system(Args&&... args) {
        systems_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame of real duration dt (seconds); physics steps follow from the scaled accumulator.
    void run_frame(double dt);
    void run_frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) run_frame(dt);
    }
    void set_time_scale(float scale) { time_.time_scale = scale < 0 ? 0 : scale; }

    // Asks the program to end after the current frame.
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

  private:
    void step_physics();
    void end_of_frame();

    Time time_;
    // Systems outlive the scenes (declared first, destroyed last): components reach them while dying.
    std::vector<std::unique_ptr<System>> systems_;
    SceneManager scenes_;
    double physics_accumulator_ = 0;
    bool quit_requested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
