/*
 * Hands the rendering component types to the given registry; a further type needs its own add call
 * and its header included here, since the type is a template argument.
 */
#include "engine/render/register_render_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {

void register_render_types(TypeRegistry& registry) {
    registry.add<Camera>();
    registry.add<SpriteRenderer>();
    registry.add<SpriteMask>();
    registry.add<ParticleSystem>();
    registry.add<TrailRenderer>();
    registry.add<Animator>();
}

}  // namespace engine
