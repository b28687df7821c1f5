#pragma once
// A ribbon behind a moving object: while emitting, the object's world position is recorded whenever it
// has moved min_vertex_distance from the last point; points older than `time` seconds fall away. The
// ribbon runs from the object (width start_width, colour start_color) to the oldest point (end_width,
// end_color), as one mesh, textured by the sprite stretched along it or plain coloured without one.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct TrailSettings {
    float time = 0.5f;
    float start_width = 0.3f;
    float end_width = 0;
    Color start_color;
    Color end_color{1, 1, 1, 0};
    float min_vertex_distance = 0.05f;
    bool emitting = true;
};

class TrailRenderer : public Renderer, public TrailSettings {
  public:
    static TypeInfo describe();

    void set_sprite_name(std::string name);
    std::string sprite_name() const { return sprite_ ? sprite_->name : std::string(); }
    void set_emitting(bool on) { emitting = on; }
    // Forgets every recorded point.
    void clear() { points_.clear(); }
    int point_count() const { return int(points_.size()); }

    void prepare(float dt) override;
    WorldBounds bounds() const override;
    void draw(DrawContext& context) const override;

  private:
    struct Point {
        Vec2 position;
        float age = 0;
    };
    void set_sprite_from_data(std::string name);

    const Sprite* sprite_ = nullptr;
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
