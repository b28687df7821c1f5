#pragma once
// Slides its object at the constant velocity `rychlost` until it has travelled for `limit` seconds'
// worth of it, then freezes its rigid body (position and rotation). It slides only while the body's
// constraints are the ones it had at creation, so whatever gives them back (a property changer) starts
// it again, until the limit freezes it once more. The body moves kinematically, carrying its riders.
// Without a rigid body it does nothing (logged, and named by a scene check).
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class nastav_rychlost : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    engine::Vec2 rychlost;
    engine::Ref<engine::RigidBody> rb;
    int original_constraints = 0;
    float limit = 0;
    engine::Vec2 limit_vec;
    engine::Vec2 poloha_zaciatok;

    // The rigid body on its own object.
    void find_parts(engine::SceneNeeds& needs);

    void on_create() override;
    void on_frame() override;
};

}  // namespace game
