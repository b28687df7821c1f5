#pragma once
// A target joint (Box2D mouse joint): a soft spring pulling the own body's anchor towards a world
// point, up to a maximum force. Connected body and connected anchor are not used.
#include "engine/physics/joint.hpp"

namespace engine {

class TargetJoint : public Joint {
  public:
    static TypeInfo describe();

    Vec2 target() const { return target_; }
    void set_target(Vec2 world_point);
    float max_force() const { return max_force_; }
    void set_max_force(float force);
    // Spring frequency in Hz and damping ratio (1: critical).
    float frequency() const { return frequency_; }
    void set_frequency(float hertz);
    float damping_ratio() const { return damping_ratio_; }
    void set_damping_ratio(float ratio);

  protected:
    b2Joint* create(const BuildContext& context) override;

  private:
    void apply_spring();

    Vec2 target_;
    float max_force_ = 1000;
    float frequency_ = 5;
    float damping_ratio_ = 1;
};

}  // namespace engine
