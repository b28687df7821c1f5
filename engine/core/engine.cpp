#include "engine/core/engine.hpp"

#include <cassert>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : previous_(g_current) {
    g_current = this;
    scenes_.set_on_activated([this](Scene& scene) {
        time_.scene_start = time_.time;
        // A new scene's physics starts on its own clock: steps left over from the old scene would
        // make the first frames of a swapped-in scene depend on where the old one stopped.
        physics_accumulator_ = 0;
        for (auto& s : systems_) s->scene_activated(scene);
    });
}

Engine::~Engine() {
    // Scenes go while the engine is still current: components may reach it while being destroyed.
    scenes_.shutdown();
    g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::has_current() {
    return g_current != nullptr;
}

void Engine::step_physics() {
    physics_accumulator_ += time_.delta;
    // A long stall must not make the game catch up forever: at most 8 steps per frame.
    constexpr int kMaxSteps = 8;
    int steps = 0;
    while (physics_accumulator_ >= Time::kPhysicsStep - 1e-9 && steps < kMaxSteps) {
        physics_accumulator_ -= Time::kPhysicsStep;
        ++steps;
        time_.in_physics_step = true;
        scene().for_each_active_behaviour(BehaviourStage::physics_step,
                                          [](Behaviour& b) { b.on_physics_step(); });
        for (auto& s : systems_) s->physics_step(scene(), Time::kPhysicsStep);
        time_.in_physics_step = false;
    }
    if (steps == kMaxSteps) physics_accumulator_ = 0;
}

void Engine::run_frame(double dt) {
    time_.unscaled_delta = dt;
    time_.delta = dt * time_.time_scale;
    time_.unscaled_time += dt;
    time_.time += time_.delta;
    ++time_.frame;

    for (auto& s : systems_) s->poll_input(*this);
    scene().run_first_active();
    step_physics();
    scene().for_each_active_behaviour(BehaviourStage::frame, [](Behaviour& b) { b.on_frame(); });
    scene().tick_routines(time_.delta, time_.unscaled_delta);
    for (auto& s : systems_) s->advance(*this);
    scene().for_each_active_behaviour(BehaviourStage::after_frame, [](Behaviour& b) { b.after_frame(); });
    for (auto& s : systems_) s->render(scene());
    scene().for_each_active_behaviour(BehaviourStage::gui, [](Behaviour& b) { b.on_gui(); });
    for (auto& s : systems_) s->present(scene());
    end_of_frame();
}

void Engine::end_of_frame() {
    scene().flush_destroyed();
    scenes_.end_of_frame();
}

}  // namespace engine
