#pragma once
// A cart's rumble: a looping sound that comes in above `min_rychlost` and grows louder (from `i1` to
// `i2` units per second) and higher with speed; optionally only while the cart touches the ground.
// Sits on a child of the body it sounds for; silent for the first second of a level.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {
class AudioSource;
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class pocet_dotykov_skript;

class zvuk_cart : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::AudioSource> zvuk;
    float min_rychlost = 1;
    engine::Ref<engine::RigidBody> rb;
    float rychlost = 0;
    float rychlost_zaloha = 0;
    float original_pitch = 1;
    bool iba_pri_dotyku = false;
    float trvanie_bez_dotyku = 0;
    float i1 = 1;
    float i2 = 4;

    // The body of the parent, the sound, and with `iba_pri_dotyku` the body's contact counter.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    engine::Ref<pocet_dotykov_skript> counter_;
};

}  // namespace game
