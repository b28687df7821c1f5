#pragma once
// A sound heard while the body moves (or spins, `uhlova_rychlost`) faster than `min_rychlost`;
// optionally one direction only, horizontal or vertical speed only, a random pitch at each start or a
// second pitch for the positive direction. Sits on a child of the body.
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

class zvuk_podla_rychlosti : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Ref<engine::AudioSource> zvuk;
    bool uhlova_rychlost = false;
    float min_rychlost = 5;
    engine::Ref<engine::RigidBody> rb;
    float rychlost = 0;
    float rychlost_zaloha = 0;
    bool nahodny_pitch = false;
    float druhy_pitch = 0;
    float original_pitch = 1;
    int zvuk_iba_v_smere = 0;
    bool iba_pri_dotyku = false;
    float trvanie_bez_dotyku = 0;
    bool iba_horizontal = false;
    bool iba_vertical = false;

    // The sound, the parent's body, and with `iba_pri_dotyku` the body's contact counter.
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_physics_step() override;

  private:
    // The measured speed and, for the pitch, the signed speed along the axis that counts.
    float measure(float& signed_speed) const;
    void start_pitch(float signed_speed);
    bool against_direction() const;

    engine::Ref<pocet_dotykov_skript> counter_;
};

}  // namespace game
