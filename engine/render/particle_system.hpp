#pragma once
// Particles: emitted in bursts (at the start of each cycle) and continuously (rate per second) from a
// circle around the object, with a random lifetime, speed, direction within a spread, and size; over
// its life each particle's size scales from 1 to end_size and its colour blends from start_color to
// end_color; gravity pulls it by gravity_scale times the world's (0, -9.81). World-space particles stay
// where they were emitted when the object moves; local ones move with it.
// Random numbers come from the system's own generator (its seed), so runs repeat exactly.
// Time advances in prepare() with the frame's scaled time. All particles draw as one mesh: the
// sprite's quads, or plain coloured squares without a sprite.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Image;
struct MeshVertex;

struct ParticleSettings {
    float duration = 1;  // seconds of one cycle
    bool looping = true;
    bool play_on_start = true;
    int burst = 0;    // particles at the start of each cycle
    float rate = 10;  // particles per second while emitting
    int max_particles = 500;
    Vec2 start_lifetime{1, 1};  // min, max seconds
    Vec2 speed{1, 2};           // min, max units per second
    Vec2 size{0.2f, 0.2f};      // min, max units
    float end_size = 1;         // size factor at the end of life
    float direction = 90;       // degrees, in the object's frame
    float spread = 360;         // full width of the cone of directions, degrees
    float radius = 0;           // emission circle
    float gravity_scale = 0;
    Color start_color;
    Color end_color{1, 1, 1, 0};
    bool world_space = true;
    std::uint32_t seed = 1;
};

// The settings are the component's own fields (settable from data by the same names).
class ParticleSystem : public Renderer, public ParticleSettings {
  public:
    static TypeInfo describe();

    ParticleSettings& settings() { return *this; }
    const ParticleSettings& settings() const { return *this; }
    void set_sprite_name(std::string name);
    std::string sprite_name() const { return sprite_ ? sprite_->name : std::string(); }

    // Starts emitting from the start of a cycle (keeps particles already alive).
    void play();
    // Stops emitting; live particles run out unless clear is set.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    // Emitting, or a finished cycle still has live particles.
    bool is_playing() const { return playing_; }
    int particle_count() const { return int(particles_.size()); }
    // Emits count particles now.
    void emit(int count);
    // Seconds into the current cycle.
    float time() const { return time_; }
    void set_time(float t) { time_ = t; }

    void on_first_active() override;
    void prepare(float dt) override;
    WorldBounds bounds() const override;
    void draw(DrawContext& context) const override;
    // The live particles as world-space quads (two triangles each) of image(); for drawing them
    // somewhere other than a camera's picture (an interface canvas).
    void append_mesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const;
    // The sprite's sheet, or none for plain coloured squares.
    const Image* image() const;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float width = 0.2f;
    };
    float random_in(Vec2 range);
    Vec2 to_world(Vec2 p) const;
    void set_sprite_from_data(std::string name);

    const Sprite* sprite_ = nullptr;
    std::vector<Particle> particles_;
    std::minstd_rand random_{1};
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool burst_due_ = false;
    float time_ = 0;
    float emit_debt_ = 0;
};

}  // namespace engine
