/*
 * Turns the current positions of the soft body's points into a textured triangle fan. draw asks
 * outline for a closed, smooth curve around the ring and picks texture coordinates from the rest
 * angles it returns, not from the positions, which makes the picture deform with the ring. The
 * shape is worked out afresh at each call, so nothing here has to be told when the points move.
 */
#include "engine/softbody/soft_body_renderer.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/softbody/soft_body.hpp"

namespace engine {

SoftBodyRenderer::SoftBodyRenderer() {
    if (const Sprite* body = SpriteLibrary::global().find("body")) sprite_ = body;
}

TypeInfo SoftBodyRenderer::describe() {
    return engine::describe<SoftBodyRenderer>("SoftBodyRenderer")
        .inherit(type_of<Renderer>())
        .property("sprite", &SoftBodyRenderer::sprite_name, &SoftBodyRenderer::set_sprite_from_data)
        .field("color", &SoftBodyRenderer::color)
        .field("smoothing", &SoftBodyRenderer::smoothing);
}

void SoftBodyRenderer::set_sprite_name(std::string name) {
    sprite_ = sprite_or_none(name);
}

void SoftBodyRenderer::set_sprite_from_data(std::string name) {
    sprite_ = sprite_from_data(name);
}

// Leaves both lists empty when the soft body, a ring point's object or the central one is gone, or
// when there are fewer than three ring points. Nothing is pushed until the whole rim is known, so
// no caller sees half an outline.
void SoftBodyRenderer::outline(std::vector<Vec2>& out, std::vector<float>& angles) const {
    out.clear();
    angles.clear();
    auto* body = object().get_component<SoftBody>();
    if (!body || body->points().size() < 4 || !body->points()[0].object) return;
    const auto& pts = body->points();
    Vec2 centre = pts[0].object->transform().position2();
    int n = int(pts.size()) - 1;
    std::vector<Vec2> rim(n);
    for (int k = 0; k < n; ++k) {
        const SoftBodyPoint& p = pts[k + 1];
        if (!p.object) return;
        Vec2 at = p.object->transform().position2();
        // The collider's radius is in its object's own units: 0.12 at scale 2 reaches 0.24 beyond
        // the point. The absolute value keeps a mirrored point from pulling the outline inwards.
        float reach =
            p.collider ? p.collider->radius() * std::abs(p.object->transform().lossy_scale().x) : 0.0f;
        rim[k] = at + (at - centre).normalized() * reach;
    }
    // A smoothing below 1 would give no vertices at all; 1 joins the rim points by straight lines.
    int steps = std::max(1, smoothing);
    for (int k = 0; k < n; ++k) {
        // Adding n before taking 1 keeps the index from going negative: with k = 0 and n = 16, p0
        // is rim[15].
        Vec2 p0 = rim[(k + n - 1) % n], p1 = rim[k], p2 = rim[(k + 1) % n], p3 = rim[(k + 2) % n];
        // t stops short of 1, because that spot is the next span's t = 0 and would be pushed
        // twice.
        for (int s = 0; s < steps; ++s) {
            float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
            // Catmull-Rom through the rim.
            Vec2 p = (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                      (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                     0.5f;
            out.push_back(p);
            // With 16 points, k = 4 and t = 0 give 90 degrees.
            angles.push_back((float(k) + t) * 360.0f / float(n));
        }
    }
}

WorldBounds SoftBodyRenderer::bounds() const {
    WorldBounds b;
    auto* body = object().get_component<SoftBody>();
    if (!body) return b;
    for (const SoftBodyPoint& p : body->points())
        if (p.object) b.add(p.object->transform().position2());
    // Only the points' centres were added, while the outline runs outside them, hence the margin.
    b.grow(body->point_radius * 2.5f);
    return b;
}

void SoftBodyRenderer::draw(DrawContext& context) const {
    if (!sprite_) return;
    std::vector<Vec2> rim;
    std::vector<float> angles;
    outline(rim, angles);
    if (rim.size() < 3) return;
    // An outline of three or more vertices proves that the soft body and its central object exist,
    // so neither is tested again.
    auto* body = object().get_component<SoftBody>();
    const Image& image = sprite_->sheet->image();
    RectUv uv = rect_uv(sprite_->rect, image);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({body->points()[0].object->transform().position2(), color, uv.at(0.5f, 0.5f)});
    int n = int(rim.size());
    for (int i = 0; i < n; ++i) {
        float a = angles[i] * kDegToRad;
        // Angle 0 maps to (1, 0.5) and 90 degrees to (0.5, 0): the sine is subtracted because v is
        // counted downwards.
        vertices_.push_back({rim[i], color, uv.at(0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a))});
        // Rim vertices start at index 1, after the centre. The modulo closes the fan: with n = 48
        // the last triangle is 0, 48, 1.
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    context.mesh(&image, vertices_, indices_);
}

}  // namespace engine
