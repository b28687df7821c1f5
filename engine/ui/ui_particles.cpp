/*
 * Redraws the mesh of the ParticleSystem on the same object as canvas graphics: append_mesh fills
 * world_ and indices_, each vertex is moved to output coordinates and tinted, and the painter gets
 * the result.
 */
#include "engine/ui/ui_particles.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/particle_system.hpp"

namespace engine {

TypeInfo UiParticles::describe() {
    return engine::describe<UiParticles>("UiParticles").inherit(type_of<Graphic>());
}

void UiParticles::draw(const UiDrawContext& context) {
    const ParticleSystem* particles = object().get_component<ParticleSystem>();
    if (!particles || particles->particle_count() == 0 || color_.a <= 0) return;
    world_.clear();
    indices_.clear();
    particles->append_mesh(world_, indices_);
    // One output vertex per world vertex, in the same order, so indices_ fits both.
    output_.clear();
    output_.reserve(world_.size());
    for (const MeshVertex& v : world_) {
        const Vec2 at = context.to_output(v.position);
        const Color tinted{v.color.r * color_.r, v.color.g * color_.g, v.color.b * color_.b,
                           v.color.a * color_.a};
        output_.push_back(ui_vertex({at.x, at.y}, tinted, v.uv));
    }
    context.painter.mesh(particles->image(), output_, indices_);
}

}  // namespace engine
