/*
 * Turns the tilt of a hinged body into flips and hands each one to the derived class.
 * on_first_active runs find_parts before remember_start, so start values are read from targets
 * already looked up. After that a physics step compares smer_paky with smer_paky_zaloha, and a
 * difference sets the motor, then runs vykonaj_ulohu, then clicks if the class asks for it.
 */
#include "game/mechanisms/lever.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/player/Awesome2DCamera.hpp"
#include "game/sound/PlaySound.hpp"

namespace game {

float lever::side_of(float degrees) {
    // One turn of correction covers the range 0 to 360: 350 becomes -10 and gives -1, while 180
    // stays 180 and gives +1.
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees >= 0 ? 1.0f : -1.0f;
}

void lever::find_lever(engine::SceneNeeds& needs, std::initializer_list<const char*> channels) {
    hinge_ = needs.component<engine::HingeJoint>(&object());
    ps = PlaySound::needed(needs, needs.child(&object(), "gramec_spinac"), channels);
}

void lever::find_camera(engine::SceneNeeds& needs) {
    camera_ = needs.in_scene<Awesome2DCamera>();
}

void lever::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    remember_start();
}

void lever::on_physics_step() {
    smer_paky = side_of(object().transform().rotation());
    if (smer_paky != smer_paky_zaloha) {
        if (hinge_) {
            engine::JointMotor motor = hinge_->motor();
            // Side +1 gives -500 and side -1 gives 500. Speed and force are both written here, so
            // values a derived class put on this motor are replaced at the next flip.
            motor.speed = -500 * smer_paky;
            motor.max_force = 300;
            hinge_->set_motor(motor);
        }
        if (smer_paky_zaloha != 0) {
            engine::log::info("prepinam paku");
            vykonaj_ulohu();
            if (clicks_on_flip()) play(smer_paky > smer_paky_zaloha ? "spinac_on" : "spinac_off");
        }
    }
    smer_paky_zaloha = smer_paky;
}

void lever::play(const char* channel) const {
    if (ps) ps->zahraj(channel);
}

void lever::stop(const char* channel) const {
    if (ps) ps->zastav(channel);
}

void lever::start_rumble_shake() const {
    if (!camera_) return;
    camera_->shakeAmount = 0.1f;
    camera_->shakeDuration = 999;
}

namespace lever_parts {

void reverse(const engine::Ref<engine::HingeJoint>& joint) {
    if (joint) set_speed(*joint, -joint->motor().speed);
}

void set_speed(engine::MotorJoint& joint, float speed) {
    engine::JointMotor motor = joint.motor();
    motor.speed = speed;
    joint.set_motor(motor);
}

}  // namespace lever_parts
}  // namespace game
