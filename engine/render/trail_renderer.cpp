/*
 * Records where the object has been and turns that history into a ribbon mesh. prepare() ages,
 * drops and adds points, while bounds() and draw() only read them, so the ribbon's age advances by
 * the dt given to prepare() and not by drawing. The points run oldest first, and both the
 * new-point test at the back and the tail-to-head gradient in draw() depend on that order.
 */
#include "engine/render/trail_renderer.hpp"

#include <stdexcept>

#include "engine/core/field_codec.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine {

TypeInfo TrailRenderer::describe() {
    using S = TrailSettings;
    // The settings are registered through TrailSettings, the base that declares them, while the
    // sprite goes by name through a getter and setter.
    return engine::describe<TrailRenderer>("TrailRenderer")
        .inherit(type_of<Renderer>())
        .property("sprite", &TrailRenderer::sprite_name, &TrailRenderer::set_sprite_from_data)
        .field("time", &S::time)
        .field("start_width", &S::start_width)
        .field("end_width", &S::end_width)
        .field("start_color", &S::start_color)
        .field("end_color", &S::end_color)
        .field("min_vertex_distance", &S::min_vertex_distance)
        .field("emitting", &S::emitting);
}

void TrailRenderer::set_sprite_name(std::string name) {
    sprite_ = sprite_or_none(name);
}

void TrailRenderer::set_sprite_from_data(std::string name) {
    sprite_ = sprite_from_data(name);
}

void TrailRenderer::prepare(float dt) {
    // Ageing runs before recording, so a new point starts at age 0. It also runs while not
    // emitting, which lets an existing trail shrink away after emission stops.
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (!emitting) return;
    Vec2 here = transform().position2();
    // Distance is measured from the last recorded point, not from the last frame, so slow movement
    // adds up until it reaches the threshold. An empty list takes a point at once, which restarts
    // the trail of an object that stood still until its points expired.
    if (points_.empty() || distance(points_.back().position, here) >= min_vertex_distance)
        points_.push_back({here, 0});
}

WorldBounds TrailRenderer::bounds() const {
    WorldBounds b;
    for (const Point& p : points_) b.add(p.position);
    if (!points_.empty()) b.add(transform().position2());
    // Half the width lies on each side of the line, so growing by the larger full width covers the
    // ribbon's edges with room to spare.
    b.grow(std::max(start_width, end_width));
    return b;
}

void TrailRenderer::draw(DrawContext& context) const {
    // The head follows the object between recorded points.
    std::vector<Vec2> line;
    for (const Point& p : points_) line.push_back(p.position);
    if (emitting && !line.empty() && !nearly_equal(line.back(), transform().position2()))
        line.push_back(transform().position2());
    // A ribbon needs two points; this also keeps n - 1 below from being zero.
    if (line.size() < 2) return;
    const Image* image = sprite_ ? &sprite_->sheet->image() : nullptr;
    RectUv uv = image ? rect_uv(sprite_->rect, *image) : RectUv{{0, 0}, {1, 1}};
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    int n = int(line.size());
    for (int i = 0; i < n; ++i) {
        // The direction at an inner point runs from its previous to its next neighbour, which
        // makes adjoining segments share one edge. The clamped indices give the two ends the
        // direction of their single segment.
        Vec2 along = line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)];
        Vec2 normal = Vec2{-along.y, along.x}.normalized();
        // 0 at the head (newest), 1 at the tail.
        float t = 1.0f - float(i) / float(n - 1);
        float half = 0.5f * lerp(start_width, end_width, t);
        Color c = lerp(start_color, end_color, t);
        // Each point adds two vertices, first the one to the left of the direction of travel, then
        // the right. With three points t is 1, 0.5 and 0, so the texture coordinate 1 - t runs
        // from 0 at the tail to 1 at the head.
        vertices.push_back({line[i] + normal * half, c, uv.at(1 - t, 0)});
        vertices.push_back({line[i] - normal * half, c, uv.at(1 - t, 1)});
        if (i > 0) {
            // b is the first vertex of the previous point's pair. For i = 1 the quad uses vertices
            // 0 to 3, split into triangles 0, 1, 2 and 1, 3, 2, which share a winding.
            int b = 2 * (i - 1);
            indices.insert(indices.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    context.mesh(image, vertices, indices);
}

}  // namespace engine
