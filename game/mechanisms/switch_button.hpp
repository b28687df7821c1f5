#pragma once
// What the push switches share: the button is the switch's own body on a slider joint whose motor
// (set in the scene) holds it out; whatever presses it in drives the joint translation below 0. The
// clicks "spinac_on" and "spinac_off" come from the sound player on the child "gramec_spinac".
// A switch missing its clicks or its joint still does the rest of its work.
#include "engine/core/ref.hpp"

namespace engine {
class MotorJoint;
class SceneNeeds;
class SceneObject;
class SliderJoint;
}  // namespace engine

namespace game {

class PlaySound;

namespace switch_button {

void find(engine::SceneNeeds& needs, const engine::SceneObject& own, engine::Ref<engine::SliderJoint>& joint,
          engine::Ref<PlaySound>& ps);
// The button's translation: positive out, negative in; 0 without a joint.
float translation(const engine::Ref<engine::SliderJoint>& joint);
void click(const engine::Ref<PlaySound>& ps, const char* channel);
// Switches the own joint's motor on (the button springs out) or off (it stays in).
void hold_out(const engine::Ref<engine::SliderJoint>& joint, bool on);
// The motor's speed; its maximum force and on/off switch stay as they are. Nothing without a joint.
void set_motor_speed(engine::MotorJoint* joint, float speed);
double level_time();

}  // namespace switch_button
}  // namespace game
