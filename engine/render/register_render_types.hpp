#pragma once
namespace engine {
class TypeRegistry;
// Camera, SpriteRenderer, SpriteMask, ParticleSystem, TrailRenderer, Animator.
void register_render_types(TypeRegistry& registry);
}  // namespace engine
