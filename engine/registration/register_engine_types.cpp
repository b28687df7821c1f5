/*
 * Fills the caller's registry by passing the same reference to each facility in a fixed order. A
 * new facility needs both its include and its call here, or this function leaves its types out.
 */
#include "engine/registration/register_engine_types.hpp"

#include "engine/audio/register_audio_types.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/register_physics_types.hpp"
#include "engine/render/register_render_types.hpp"
#include "engine/services/register_services_types.hpp"
#include "engine/shapes/register_shapes_types.hpp"
#include "engine/softbody/register_softbody_types.hpp"
#include "engine/store/register_store_types.hpp"
#include "engine/ui/register_ui_types.hpp"

namespace engine {

// One line per facility; each facility's register_*_types adds its own component types.
void register_engine_types(TypeRegistry& registry) {
    // The calls are not guarded: if one throws, the facilities before it have already run and
    // those after it are skipped.
    register_audio_types(registry);
    register_physics_types(registry);
    register_render_types(registry);
    register_services_types(registry);
    register_shapes_types(registry);
    register_softbody_types(registry);
    register_store_types(registry);
    register_ui_types(registry);
}

}  // namespace engine
