#pragma once
// What the six levers share: a lever is its own body on a hinge joint with angle limits, and the side
// it leans to (+1 for a hinge angle of 0 or more, else -1) is its direction. On every change of side the
// lever drives itself on to the new side with its own hinge motor and carries out its task. The first
// physics step only records the side it starts on, so a lever placed leaning either way runs no task
// until it is knocked over. Sounds come from the sound player on the child "gramec_spinac".
#include <initializer_list>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class HingeJoint;
class MotorJoint;
class SceneNeeds;
class SliderJoint;
}  // namespace engine

namespace game {

class Awesome2DCamera;
class PlaySound;

class lever : public engine::Behaviour {
  public:
    float smer_paky = 0;
    float smer_paky_zaloha = 0;
    engine::Ref<PlaySound> ps;

    // +1 for a world angle (0..360) that maps to 0 or more in (-180, 180], else -1.
    static float side_of(float degrees);

    // Each lever's scene lookups: its own hinge and sounds (find_lever) and its targets.
    virtual void find_parts(engine::SceneNeeds& needs) = 0;
    void on_first_active() override;
    void on_physics_step() override;

  protected:
    // What a lever notes of its targets once they are found (start positions, start speeds).
    virtual void remember_start() {}
    // The own hinge and the sound player with `channels`.
    void find_lever(engine::SceneNeeds& needs, std::initializer_list<const char*> channels);
    // The main camera's camera work, for the levers that shake it.
    void find_camera(engine::SceneNeeds& needs);

    virtual void vykonaj_ulohu() = 0;
    // Whether a change of side clicks "spinac_on" (to +1) or "spinac_off" (to -1) after the task.
    virtual bool clicks_on_flip() const { return false; }

    void play(const char* channel) const;
    void stop(const char* channel) const;
    // A light shake that lasts until it is ended.
    void start_rumble_shake() const;

    engine::Ref<engine::HingeJoint> hinge_;
    engine::Ref<Awesome2DCamera> camera_;
};

namespace lever_parts {

// Negates the joint's motor speed; nothing when the joint is unset.
void reverse(const engine::Ref<engine::HingeJoint>& joint);
// The motor speed of a hinge or slider joint changed and written back, its torque and switch kept.
void set_speed(engine::MotorJoint& joint, float speed);

}  // namespace lever_parts
}  // namespace game
