/*
 * Keeps a list of particles on the CPU, moves them and turns them into one mesh of quads. play()
 * arms a burst and starts emission; after that prepare() drives everything: it emits first, then
 * moves, ages and removes particles, so one born there takes a full step in the same frame.
 * Positions are stored in world or local space as world_space says, and to_world() settles the
 * difference for bounds() and append_mesh(). Drawing reads the list without changing it, so the
 * picture shows the state left by the last prepare(), emit() or stop().
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/field_codec.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;
}

TypeInfo ParticleSystem::describe() {
    using S = ParticleSettings;
    // The sprite is a property with accessors because the component holds a pointer while data
    // carries a name.
    return engine::describe<ParticleSystem>("ParticleSystem")
        .inherit(type_of<Renderer>())
        .property("sprite", &ParticleSystem::sprite_name, &ParticleSystem::set_sprite_from_data)
        .field("duration", &S::duration)
        .field("looping", &S::looping)
        .field("play_on_start", &S::play_on_start)
        .field("burst", &S::burst)
        .field("rate", &S::rate)
        .field("max_particles", &S::max_particles)
        .field("start_lifetime", &S::start_lifetime)
        .field("speed", &S::speed)
        .field("size", &S::size)
        .field("end_size", &S::end_size)
        .field("direction", &S::direction)
        .field("spread", &S::spread)
        .field("radius", &S::radius)
        .field("gravity_scale", &S::gravity_scale)
        .field("start_color", &S::start_color)
        .field("end_color", &S::end_color)
        .field("world_space", &S::world_space)
        .field("seed", &S::seed);
}

void ParticleSystem::set_sprite_name(std::string name) {
    sprite_ = sprite_or_none(name);
}

void ParticleSystem::set_sprite_from_data(std::string name) {
    sprite_ = sprite_from_data(name);
}

void ParticleSystem::on_first_active() {
    if (play_on_start) play();
}

// The generator is seeded on the first play() or emit() and not again, so a second play()
// continues the random sequence instead of repeating it. Seed 0 gives the same run as seed 1.
void ParticleSystem::play() {
    if (!seeded_) {
        random_.seed(seed == 0 ? 1 : seed);
        seeded_ = true;
    }
    playing_ = emitting_ = true;
    burst_due_ = true;
    time_ = 0;
    emit_debt_ = 0;
}

void ParticleSystem::stop(bool clear_particles) {
    emitting_ = false;
    if (clear_particles) particles_.clear();
    // Without clearing, live particles keep the system playing until prepare() removes the last
    // one.
    playing_ = !particles_.empty();
}

float ParticleSystem::random_in(Vec2 range) {
    // Both ends of the range can be reached. One generator step is taken per call.
    float t =
        float(random_() - std::minstd_rand::min()) / float(std::minstd_rand::max() - std::minstd_rand::min());
    return range.x + (range.y - range.x) * t;
}

void ParticleSystem::emit(int count) {
    if (!seeded_) {
        random_.seed(seed == 0 ? 1 : seed);
        seeded_ = true;
    }
    const Transform& t = transform();
    float frame_rotation = world_space ? t.rotation() : 0.0f;
    Vec2 origin = world_space ? t.position2() : Vec2{};
    for (int i = 0; i < count && int(particles_.size()) < max_particles; ++i) {
        Particle p;
        // With direction 90 and spread 30 the angle falls in 75 to 105 degrees. The draws for a
        // particle run in a fixed order, so reordering these statements changes what a given seed
        // produces.
        float angle = direction + random_in({-spread * 0.5f, spread * 0.5f}) + frame_rotation;
        Vec2 dir = rotate({1, 0}, angle);
        float r = radius * random_in({0, 1});
        p.position = origin + rotate({r, 0}, random_in({0, 360}));
        p.velocity = dir * random_in(speed);
        // The floor keeps append_mesh() from dividing by a zero lifetime.
        p.life = std::max(1e-3f, random_in(start_lifetime));
        p.width = random_in(size);
        particles_.push_back(p);
    }
    if (count > 0) playing_ = true;
}

void ParticleSystem::prepare(float dt) {
    if (emitting_) {
        if (burst_due_) {
            burst_due_ = false;
            emit(burst);
        }
        emit_debt_ += rate * dt;
        int n = int(emit_debt_);
        // The fraction is carried over: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted
        // and 0.5 stays; the next frame reaches 3.0 and emits 3. Particles refused by
        // max_particles are not owed later.
        emit_debt_ -= float(n);
        emit(n);
        time_ += dt;
        if (time_ >= duration) {
            if (looping) {
                // Keeps the overshoot, so 1.2 s into a 1 s cycle becomes 0.2. The burst armed here
                // goes off in the next prepare(), once even if the frame spanned several cycles.
                // The lower limit avoids a remainder by zero.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                burst_due_ = true;
            } else {
                emitting_ = false;
            }
        }
    }
    Vec2 pull{0, kGravity * gravity_scale * dt};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Vec2 ParticleSystem::to_world(Vec2 p) const {
    return world_space ? p : transform().transform_point(p);
}

WorldBounds ParticleSystem::bounds() const {
    WorldBounds b;
    float largest = 0;
    for (const Particle& p : particles_) {
        b.add(to_world(p.position));
        // The size factor runs from 1 to end_size, so the larger of the two is its peak.
        largest = std::max(largest, p.width * std::max(1.0f, end_size));
    }
    b.grow(largest);
    return b;
}

const Image* ParticleSystem::image() const {
    return sprite_ ? &sprite_->sheet->image() : nullptr;
}

void ParticleSystem::append_mesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const {
    vertices.reserve(vertices.size() + particles_.size() * 4);
    indices.reserve(indices.size() + particles_.size() * 6);
    const Image* sheet = image();
    RectUv uv = sheet ? rect_uv(sprite_->rect, *sheet) : RectUv{{0, 0}, {1, 1}};
    Vec2 uv0 = uv.at(0, 0), uv1 = uv.at(1, 1);
    // to_world() places just the centre of a local particle, so the object's scale has to be
    // applied to its size separately.
    float scale = world_space ? 1.0f : std::abs(transform().lossy_scale().x);
    for (const Particle& p : particles_) {
        float life = p.age / p.life;
        Color c = lerp(start_color, end_color, life);
        // Width 0.2 with end_size 3 at half its life gives a factor of 2 and a half width of 0.2.
        float half = 0.5f * p.width * lerp_unclamped(1.0f, end_size, life) * scale;
        Vec2 at = to_world(p.position);
        // Indices count from the vertices already in the list, so several systems can append to
        // the same mesh.
        int base = int(vertices.size());
        vertices.push_back({at + Vec2{-half, half}, c, uv0});
        vertices.push_back({at + Vec2{half, half}, c, {uv1.x, uv0.y}});
        vertices.push_back({at + Vec2{half, -half}, c, uv1});
        vertices.push_back({at + Vec2{-half, -half}, c, {uv0.x, uv1.y}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
}

void ParticleSystem::draw(DrawContext& context) const {
    if (particles_.empty()) return;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    append_mesh(vertices, indices);
    context.mesh(image(), vertices, indices);
}

}  // namespace engine
