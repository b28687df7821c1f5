#pragma once
// A fixed joint (Box2D weld joint): holds the own body at its pose relative to the connected body (or
// the world). Frequency 0 is rigid; above 0 the angular hold is a spring of that frequency (Hz).
#include "engine/physics/joint.hpp"

namespace engine {

class FixedJoint : public Joint {
  public:
    static TypeInfo describe();

    float frequency() const { return frequency_; }
    void set_frequency(float hertz);
    float damping_ratio() const { return damping_ratio_; }
    void set_damping_ratio(float ratio);

  protected:
    b2Joint* create(const BuildContext& context) override;

  private:
    float frequency_ = 0;
    float damping_ratio_ = 0;
};

}  // namespace engine
