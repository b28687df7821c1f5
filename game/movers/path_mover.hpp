#pragma once
// What both path movers share: the path of the parent object, the route built from it, the spline
// move along it and the spin. The path's points are in the parent's local units and the move drives
// the mover's local position, so the mover should stand where its route starts (its placement is
// overwritten by the move). A rigid body on the mover moves kinematically and carries its riders.
//
// The route is the path's built outline with its first point doubled at the front and its last at
// the end (the spline's end controls), reversed with `reverse`. A closed path's route ends where it
// began, so a pass that restarts carries on without a jump. A parent without a path, or a path of
// fewer than two points, leaves the mover spinning only (logged, and named by a scene check).
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_desc.hpp"

namespace engine {
class SceneNeeds;
class Terrain;
}  // namespace engine

namespace game {

class path_mover : public engine::Behaviour {
  public:
    float trvanie_cyklu = 2.5f;
    float rychlost_rotacie = 300;
    bool reverse = true;
    engine::Ref<engine::Terrain> ciara;
    std::vector<engine::Vec3> vec3d_array;

    // The path on the parent.
    virtual void find_parts(engine::SceneNeeds& needs);

  protected:
    struct Motion {
        engine::Ease ease = engine::Ease::linear;
        engine::LoopMode loop = engine::LoopMode::repeat;
        int count = engine::kForever;
        double delay = 0;
    };
    // Finds the path (a warning when it is missing or too short) and lets a body on the mover carry
    // its riders; false without a usable path.
    bool take_path();
    // Builds the route into vec3d_array and starts the move along it; nothing without a usable path.
    void move_along_path(const Motion& motion);
    // The spin of one frame.
    void spin();
    // Where the route starts, in the parent's units (the object's own place without a route).
    engine::Vec3 route_start() const;

  private:
    std::vector<engine::Vec3> route() const;
};

}  // namespace game
