#pragma once
// Makes bodies float in the trigger colliders on its object (water). Each physics step, before the
// world step, every dynamic body with a solid collider inside gets, for the part of that collider
// below the surface: an upward force of density x submerged area x gravity (scaled by the body's
// gravity scale) at the centre of the submerged part, drag against its motion in proportion to the
// submerged share, and the flow force. So a body of half the water's density floats half submerged.
// The surface is a horizontal line surface_level units above the object's position.
#include <random>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

class Collider;

class BuoyancyEffector : public Behaviour {
  public:
    static TypeInfo describe();

    float surface_level() const { return surface_level_; }
    void set_surface_level(float level) { surface_level_ = level; }
    // kg per square metre.
    float density() const { return density_; }
    void set_density(float density) { density_ = density; }
    // Per second, applied to the submerged share of the body's motion.
    float linear_drag() const { return linear_drag_; }
    void set_linear_drag(float drag) { linear_drag_ = drag; }
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag) { angular_drag_ = drag; }
    // The flow: a force (N, on a fully submerged body) towards flow_angle degrees, its magnitude
    // varying uniformly by up to flow_variation each step.
    float flow_angle() const { return flow_angle_; }
    void set_flow_angle(float degrees) { flow_angle_ = degrees; }
    float flow_magnitude() const { return flow_magnitude_; }
    void set_flow_magnitude(float magnitude) { flow_magnitude_ = magnitude; }
    float flow_variation() const { return flow_variation_; }
    void set_flow_variation(float variation) { flow_variation_ = variation; }

    float surface_y() const;
    void on_physics_step() override;

  private:
    void push(Collider& floating);

    float surface_level_ = 0;
    float density_ = 2;
    float linear_drag_ = 1;
    float angular_drag_ = 1;
    float flow_angle_ = 0;
    float flow_magnitude_ = 0;
    float flow_variation_ = 0;
    std::minstd_rand random_{1};
};

}  // namespace engine
