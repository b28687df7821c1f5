/*
 * Adds the soft body, its renderer and the relay that its points carry to the type registry the
 * caller passes in.
 */
#include "engine/softbody/register_softbody_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/softbody/soft_body.hpp"
#include "engine/softbody/soft_body_point_relay.hpp"
#include "engine/softbody/soft_body_renderer.hpp"

namespace engine {

void register_softbody_types(TypeRegistry& registry) {
    registry.add<SoftBody>();
    registry.add<SoftBodyRenderer>();
    registry.add<SoftBodyPointRelay>();
}

}  // namespace engine
