/*
 * Passes each contact its object hears on to the soft body in owner, whose forward_ methods take
 * it from there. While owner is empty the contact is dropped, so a relay that is not yet wired
 * does nothing.
 */
#include "engine/softbody/soft_body_point_relay.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/softbody/soft_body.hpp"

namespace engine {

TypeInfo SoftBodyPointRelay::describe() {
    return engine::describe<SoftBodyPointRelay>("SoftBodyPointRelay")
        .field("owner", &SoftBodyPointRelay::owner);
}

void SoftBodyPointRelay::on_trigger_enter(Collider& other) {
    if (owner) owner->forward_trigger_enter(other);
}

void SoftBodyPointRelay::on_collision_begin(const Collision& collision) {
    if (owner) owner->forward_collision_begin(collision);
}

void SoftBodyPointRelay::on_collision_stay(const Collision& collision) {
    if (owner) owner->forward_collision_stay(collision);
}

void SoftBodyPointRelay::on_collision_end(const Collision& collision) {
    if (owner) owner->forward_collision_end(collision);
}

}  // namespace engine
