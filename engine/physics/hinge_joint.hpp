#pragma once
// A hinge (Box2D revolute joint): the own body turns about the anchor relative to the connected body.
// Motor speeds in degrees per second, maximum torque in N m, limits in degrees of joint angle.
// The reference angle (own minus connected body angle at build time) makes the joint angle start at 0.
#include "engine/physics/motor_joint.hpp"

namespace engine {

class HingeJoint : public MotorJoint {
  public:
    static TypeInfo describe();

    // Degrees, relative to the reference angle; counter-clockwise positive.
    float joint_angle();
    float joint_speed();  // degrees per second
    float reference_angle();

  protected:
    b2Joint* create(const BuildContext& context) override;
    void apply_motor(b2Joint& joint) const override;
    void apply_limits(b2Joint& joint) const override;
};

}  // namespace engine
