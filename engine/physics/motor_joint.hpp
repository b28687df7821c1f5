#pragma once
// Base of the joints with a motor and limits (hinge, slider). Game code reads the motor, changes it and
// writes it back; the maximum force and the on/off switch stay as they were unless changed too.
#include "engine/physics/joint.hpp"
#include "engine/physics/joint_limits.hpp"
#include "engine/physics/joint_motor.hpp"

namespace engine {

class MotorJoint : public Joint {
  public:
    static TypeInfo describe();

    JointMotor motor() const { return motor_; }
    void set_motor(JointMotor motor);
    bool use_motor() const { return use_motor_; }
    void set_use_motor(bool on);
    JointLimits limits() const { return limits_; }
    void set_limits(JointLimits limits);
    bool use_limits() const { return use_limits_; }
    void set_use_limits(bool on);

  protected:
    // Write the current settings into the live Box2D joint.
    virtual void apply_motor(b2Joint& joint) const = 0;
    virtual void apply_limits(b2Joint& joint) const = 0;

  private:
    JointMotor motor_;
    bool use_motor_ = false;
    JointLimits limits_;
    bool use_limits_ = false;
};

}  // namespace engine
