#pragma once
// A spring between the two anchors (Box2D distance joint with stiffness). It pulls and pushes towards
// `distance` with the given frequency (Hz) and damping ratio; frequency 0 makes it a rigid rod.
// With auto_configure_distance the distance is whatever separates the anchors when it is built.
#include "engine/physics/joint.hpp"

namespace engine {

class SpringJoint : public Joint {
  public:
    static TypeInfo describe();
    // Joins the two bodies' origins unless anchors are given.
    SpringJoint() : Joint(false) {}

    float distance() const { return distance_; }
    // Also stops auto-configuring it.
    void set_distance(float distance);
    bool auto_configure_distance() const { return auto_configure_distance_; }
    void set_auto_configure_distance(bool automatic);
    float frequency() const { return frequency_; }
    void set_frequency(float hertz);
    float damping_ratio() const { return damping_ratio_; }
    void set_damping_ratio(float ratio);
    // The anchors' separation now.
    float current_distance();

  protected:
    b2Joint* create(const BuildContext& context) override;

  private:
    void apply_spring(b2Joint* joint) const;

    float distance_ = 1;
    bool auto_configure_distance_ = true;
    float frequency_ = 1;
    float damping_ratio_ = 0;
};

}  // namespace engine
