#pragma once
// A camera zone: when the player's central point enters its trigger, the camera's extra zoom and
// offset move linearly to the zone's over 1.2 s. Leaving changes nothing; the next zone sets anew.
// The tweens are carried by the scene object "EventSystem", so a new zone cancels the last one's.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class Awesome2DCamera;

class zoomovac_offsetu_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    float extra_zoom = 5;
    engine::Vec2 extra_offset;
    engine::Ref<Awesome2DCamera> awe;
    engine::Ref<engine::SceneObject> go;

    void on_first_active() override;
    // After the physics step in which the collider entered.
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
