#pragma once
// What the object-sound classes share: the clocks they read, the volume ramp, the body they sound for
// and the random thump.
#include "engine/core/engine.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
class SceneObject;
}  // namespace engine

namespace game {

class PlaySound;
class pocet_dotykov_skript;

namespace object_sound {

inline double game_clock() {
    return engine::Engine::current().time().time;
}
inline double level_time() {
    return engine::Engine::current().time().time_since_scene_load();
}
inline float step_duration() {
    return float(engine::Time::kPhysicsStep);
}

// (s - a) / (b - a) clamped to 0..1; 0 when a = b.
float ramp(float a, float b, float s);

// The body of the object's parent: these sounds sit on a child of what they sound for.
engine::RigidBody* parent_body(engine::SceneNeeds& needs, const engine::SceneObject& own);
// The contact counter on the body's own object.
pocet_dotykov_skript* contact_counter(engine::SceneNeeds& needs, const engine::RigidBody* body);
// Whether the body touched anything counted within the last 0.2 s: counts the time without a touch.
bool touched_lately(const pocet_dotykov_skript* counter, float& trvanie_bez_dotyku);

// "buch1", "buch2" or "buch3", drawn at random.
void play_thump(PlaySound& ps);

}  // namespace object_sound
}  // namespace game
