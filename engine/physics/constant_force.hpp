#pragma once
// Pushes the rigid body on its object every physics step, before the world step: a world-space force,
// a force along the body's own axes and a torque (N, N m). All three can be read and changed at any
// time; zero pushes nothing.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

class ConstantForce : public Behaviour {
  public:
    static TypeInfo describe();

    Vec2 force() const { return force_; }
    void set_force(Vec2 force) { force_ = force; }
    Vec2 relative_force() const { return relative_force_; }
    void set_relative_force(Vec2 force) { relative_force_ = force; }
    float torque() const { return torque_; }
    void set_torque(float torque) { torque_ = torque; }

    void on_physics_step() override;

  private:
    Vec2 force_;
    Vec2 relative_force_;
    float torque_ = 0;
};

}  // namespace engine
