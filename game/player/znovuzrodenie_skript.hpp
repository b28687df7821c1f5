#pragma once
// A rebirth zone for props: when the chosen body falls into the zone's trigger, it is put back where
// it was when the zone first became active, at rest, then given an optional random push and spin.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Collider;
class RigidBody;
class SceneNeeds;
}  // namespace engine

namespace game {

class znovuzrodenie_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    // The body to bring back; its scene object carries the rigid body.
    engine::Ref<engine::Collider> target;
    engine::Vec2 poloha;
    // Largest random horizontal speed (units/s) and spin (degrees/s) given at each start; 0: none.
    float nahodny_impulz = 0;
    float nahodny_moment = 0;

    void vykonaj_impulz();

    // The body of the target's object, which the impulses push.
    engine::Ref<engine::RigidBody> target_body;
    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
