#pragma once
// Engine systems: facilities that take part in the fixed frame order without being components
// (input, physics world stepping, tweens, rendering, audio). Registered with Engine::add_system in the
// order they should run within a stage. All hooks run on the main thread.
namespace engine {

class Engine;
class Scene;

class System {
  public:
    virtual ~System() = default;
    // Stage 1: read events and device state.
    virtual void poll_input(Engine&) {}
    // Stage 3, once per 0.02 s step, after every behaviour's on_physics_step: step the world and
    // deliver that step's contacts.
    virtual void physics_step(Scene&, double /*dt*/) {}
    // Stage 5: tweens and delayed calls.
    virtual void advance(Engine&) {}
    // Stage 7: draw the scene (on_gui of behaviours follows, then present()).
    virtual void render(Scene&) {}
    virtual void present(Scene&) {}
    // A scene has just replaced the previous one (objects kept alive moved already).
    virtual void scene_activated(Scene&) {}
};

}  // namespace engine
