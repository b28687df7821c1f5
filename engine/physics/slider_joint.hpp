#pragma once
// A slider (Box2D prismatic joint): the own body moves along an axis fixed in the connected body (or
// the world) and keeps its angle to it. The axis is `angle` degrees from the own body's x axis at
// build time; translation is 0 where the joint was built, positive along the axis. Motor speed in
// units per second, maximum force in N, limits in units of translation.
#include "engine/physics/motor_joint.hpp"

namespace engine {

class SliderJoint : public MotorJoint {
  public:
    static TypeInfo describe();

    float angle() const { return angle_; }
    void set_angle(float degrees);

    float joint_translation();
    float joint_speed();  // units per second

  protected:
    b2Joint* create(const BuildContext& context) override;
    void apply_motor(b2Joint& joint) const override;
    void apply_limits(b2Joint& joint) const override;

  private:
    float angle_ = 0;
};

}  // namespace engine
