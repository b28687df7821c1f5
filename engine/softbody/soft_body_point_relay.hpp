#pragma once
// Sits on each soft-body point and hands the point's contacts to its soft body (see SoftBody).
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace engine {

class SoftBody;

class SoftBodyPointRelay : public Behaviour {
  public:
    static TypeInfo describe();
    Ref<SoftBody> owner;

    void on_trigger_enter(Collider& other) override;
    void on_collision_begin(const Collision& collision) override;
    void on_collision_stay(const Collision& collision) override;
    void on_collision_end(const Collision& collision) override;
};

}  // namespace engine
