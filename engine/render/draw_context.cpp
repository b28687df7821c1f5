/*
 * Turns world-space sprites and triangles into viewport pixels for one camera and hands them to
 * the painter. The constructor reads the camera's place, turn and zoom once, and to_pixel applies
 * them to whatever is drawn directly. Plain sprites become quads, while sprites that meet masks
 * are clipped as world polygons and drawn as triangles. Meshes are drawn straight away or, on a
 * software device, painted into a kept texture that later frames copy.
 */
#include "engine/render/draw_context.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_device.hpp"

namespace engine {
namespace {

// SDL refuses a whole geometry call when any coordinate strays past 0..1, as rounding can make it do.
SDL_FPoint texture_point(Vec2 uv) {
    return {clamp01(uv.x), clamp01(uv.y)};
}

}  // namespace

DrawContext::DrawContext(const Camera& camera, Painter& painter, IntRect viewport,
                         std::vector<std::vector<Vec2>> masks)
    : camera_(camera), painter_(painter), masks_(std::move(masks)) {
    eye_ = camera.transform().position2();
    camera_rotation_ = camera.transform().rotation();
    cos_ = std::cos(-camera_rotation_ * kDegToRad);
    sin_ = std::sin(-camera_rotation_ * kDegToRad);
    // The view is twice orthographic_size high: 600 pixels at size 5 give 60 pixels per unit.
    pixels_per_unit_ = viewport.h / (2.0f * camera.orthographic_size());
    half_viewport_ = {viewport.w * 0.5f, viewport.h * 0.5f};
    viewport_ = viewport;
}

// Takes the point relative to the eye, turns it into the camera's axes, scales it and flips y.
// With an unturned camera at the origin, an 800 by 600 viewport and 60 pixels per unit, (1, 1)
// lands on (460, 240).
Vec2 DrawContext::to_pixel(Vec2 world) const {
    Vec2 d = world - eye_;
    Vec2 local{d.x * cos_ - d.y * sin_, d.x * sin_ + d.y * cos_};
    return {half_viewport_.x + local.x * pixels_per_unit_, half_viewport_.y - local.y * pixels_per_unit_};
}

void DrawContext::sprite(const SpriteDraw& d) {
    if (!d.sprite || d.color.a <= 0) return;
    const Image& image = d.sprite->sheet->image();
    // With no masks, visible_outside hides nothing and takes the plain quad path, while
    // visible_inside goes on to masked_sprite and draws nothing.
    if (d.mask != MaskInteraction::none && !(d.mask == MaskInteraction::visible_outside && masks_.empty())) {
        masked_sprite(d, image);
        return;
    }
    const Sprite& s = *d.sprite;
    // A flip and a negative scale on the same axis cancel out.
    bool fx = d.flip_x != (d.scale.x < 0), fy = d.flip_y != (d.scale.y < 0);
    float w = s.rect.w / s.ppu * std::abs(d.scale.x) * pixels_per_unit_;
    float h = s.rect.h / s.ppu * std::abs(d.scale.y) * pixels_per_unit_;
    float px = fx ? 1 - s.pivot.x : s.pivot.x;
    float py = fy ? 1 - s.pivot.y : s.pivot.y;
    Vec2 at = to_pixel(d.position);
    SpriteQuad q;
    q.image = &image;
    q.source = s.rect;
    q.centre_x = px * w;
    // The pivot is measured up from the bottom, the quad's centre down from the top.
    q.centre_y = (1 - py) * h;
    q.x = at.x - q.centre_x;
    q.y = at.y - q.centre_y;
    q.w = w;
    q.h = h;
    // World rotation runs counter-clockwise and the quad's angle clockwise, so a sprite at 30
    // degrees under a camera at 10 gets -20.
    q.angle = camera_rotation_ - d.rotation;
    q.flip_x = fx;
    q.flip_y = fy;
    q.color = d.color;
    painter_.quad(q);
}

void DrawContext::masked_sprite(const SpriteDraw& d, const Image& image) {
    const Sprite& s = *d.sprite;
    RectUv uv = rect_uv(s.rect, image);
    Vec2 size = s.world_size(), origin = s.world_origin();
    ClipPolygon quad;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 c : corners) {
        Vec2 local{origin.x + c.x * size.x, origin.y + c.y * size.y};
        if (d.flip_x) local.x = -local.x;
        if (d.flip_y) local.y = -local.y;
        local = {local.x * d.scale.x, local.y * d.scale.y};
        quad.push_back({d.position + rotate(local, d.rotation), uv.at(c.x, 1 - c.y)});
    }
    // Mirroring turns the outline clockwise; the clipper wants it counter-clockwise.
    if ((d.flip_x != (d.scale.x < 0)) != (d.flip_y != (d.scale.y < 0))) std::swap(quad[1], quad[3]);
    if (d.mask == MaskInteraction::visible_inside) {
        for (const auto& mask : masks_) polygon(image, clip_inside(quad, mask), d.color);
        return;
    }
    // Each mask in turn cuts every remaining piece, and the parts left outside it go on to the
    // next mask, so what survives lies outside them all.
    std::vector<ClipPolygon> pieces{quad};
    for (const auto& mask : masks_) {
        std::vector<ClipPolygon> next;
        for (const auto& piece : pieces)
            for (auto& p : clip_outside(piece, mask)) next.push_back(std::move(p));
        pieces = std::move(next);
    }
    for (const auto& piece : pieces) polygon(image, piece, d.color);
}

void DrawContext::polygon(const Image& image, const ClipPolygon& poly, Color color) {
    if (poly.size() < 3) return;
    scratch_vertices_.clear();
    scratch_indices_.clear();
    SDL_Color c = to_sdl_color(color);
    for (const auto& v : poly) {
        Vec2 p = to_pixel(v.position);
        scratch_vertices_.push_back({{p.x, p.y}, c, texture_point(v.uv)});
    }
    // A fan from the first corner, right for convex outlines: five corners give 0 1 2, 0 2 3 and 0
    // 3 4.
    for (int i = 1; i + 1 < int(poly.size()); ++i)
        scratch_indices_.insert(scratch_indices_.end(), {0, i, i + 1});
    painter_.mesh(&image, scratch_vertices_, scratch_indices_);
}

void DrawContext::mesh(const Image* image, const std::vector<MeshVertex>& vertices,
                       const std::vector<int>& indices) {
    scratch_vertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec2 p = to_pixel(vertices[i].position);
        scratch_vertices_[i] = {{p.x, p.y}, to_sdl_color(vertices[i].color), texture_point(vertices[i].uv)};
    }
    painter_.mesh(image, scratch_vertices_, indices);
}

namespace {

bool covers(const WorldBounds& outer, const WorldBounds& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

WorldBounds intersection(const WorldBounds& a, const WorldBounds& b) {
    WorldBounds r;
    r.min = {std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    r.max = {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
    return r;
}

}  // namespace

void DrawContext::meshes_via_picture(MeshPicture& picture, std::uint64_t revision, const WorldBounds& bounds,
                                     std::initializer_list<MeshBatch> meshes, Vec2 anchor) {
    RenderDevice& device = painter_.device();
    // The starting last_seen_revision_ is the highest value, so a first sight with any lower
    // revision counts as changing: the meshes are drawn directly once and can go into the picture
    // when the same revision comes again.
    bool changing = revision != picture.last_seen_revision_;
    picture.last_seen_revision_ = revision;
    WorldBounds view = camera_.view_bounds();
    WorldBounds needed = intersection(bounds, view);
    if (!device.software() || camera_rotation_ != 0 || changing || needed.empty()) {
        for (const MeshBatch& m : meshes) mesh(m.image, *m.vertices, *m.indices);
        return;
    }
    // Where the picture belongs now: painted with the anchor at (2, 0) and now at (3, 0), it
    // covers an area one unit further right.
    auto moved_area = [&] {
        WorldBounds area = picture.area_;
        area.min += anchor - picture.anchor_;
        area.max += anchor - picture.anchor_;
        return area;
    };
    bool valid = picture.texture_ && picture.device_ == &device && picture.camera_ == &camera_ &&
                 picture.revision_ == revision && picture.pixels_per_unit_ == pixels_per_unit_ &&
                 covers(moved_area(), needed);
    if (!valid) {
        // Half a view of margin each way, so that scrolling repaints only now and then.
        WorldBounds margin = view;
        margin.grow(0.5f * std::max(view.size().x, view.size().y));
        WorldBounds area = intersection(bounds, margin);
        // Whole pixels, so that the copy lands on the same pixel grid as direct drawing.
        area.min = {std::floor(area.min.x * pixels_per_unit_) / pixels_per_unit_,
                    std::floor(area.min.y * pixels_per_unit_) / pixels_per_unit_};
        // Rounding goes outward on both sides so that no needed edge is cut off: at 60 pixels per
        // unit a max of 1.01 is 60.6 pixels and becomes 61.
        area.max = {std::ceil(area.max.x * pixels_per_unit_) / pixels_per_unit_,
                    std::ceil(area.max.y * pixels_per_unit_) / pixels_per_unit_};
        paint_picture(picture, revision, area, meshes);
        picture.anchor_ = anchor;
        if (!picture.texture_) {
            for (const MeshBatch& m : meshes) mesh(m.image, *m.vertices, *m.indices);
            return;
        }
    }
    const WorldBounds area = moved_area();
    Vec2 top_left = to_pixel({area.min.x, area.max.y});
    painter_.copy(picture.texture_.get(), std::round(top_left.x), std::round(top_left.y),
                  float(picture.width_), float(picture.height_));
}

// Fills in the picture's record once a texture is at hand, draws the meshes into it, then reads
// the pixels back to correct them. The caller sets anchor_ itself.
void DrawContext::paint_picture(MeshPicture& picture, std::uint64_t revision, const WorldBounds& area,
                                std::initializer_list<MeshBatch> meshes) {
    RenderDevice& device = painter_.device();
    int w = int(std::lround(area.size().x * pixels_per_unit_)),
        h = int(std::lround(area.size().y * pixels_per_unit_));
    if (w <= 0 || h <= 0) return;
    if (!picture.texture_ || picture.device_ != &device || picture.width_ != w || picture.height_ != h)
        picture.texture_ = device.make_target(w, h);
    if (!picture.texture_) return;
    picture.device_ = &device;
    picture.camera_ = &camera_;
    picture.area_ = area;
    picture.width_ = w;
    picture.height_ = h;
    picture.pixels_per_unit_ = pixels_per_unit_;
    picture.revision_ = revision;

    // Triangles batched so far belong to the output and must be drawn before the target changes.
    painter_.flush();
    SDL_Renderer* r = device.sdl();
    SDL_SetRenderTarget(r, picture.texture_.get());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const MeshBatch& m : meshes) {
        scratch_vertices_.resize(m.vertices->size());
        for (std::size_t i = 0; i < m.vertices->size(); ++i) {
            const MeshVertex& v = (*m.vertices)[i];
            // Relative to the area's top-left corner; no turn is needed, as a turned camera never
            // gets here.
            scratch_vertices_[i] = {{(v.position.x - area.min.x) * pixels_per_unit_,
                                     (area.max.y - v.position.y) * pixels_per_unit_},
                                    to_sdl_color(v.color),
                                    texture_point(v.uv)};
        }
        painter_.mesh(m.image, scratch_vertices_, *m.indices);
    }
    // Without this the last batch would still be waiting when the pixels are read.
    painter_.flush();
    // Blending onto transparent pixels left colours multiplied by their alpha; the copy blends again,
    // so divide it back out.
    std::vector<Uint32> pixels(std::size_t(w) * std::size_t(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    for (Uint32& p : pixels) {
        Uint32 a = p >> 24;
        // Alpha 0 has no colour to recover and would divide by zero; 255 needs no change.
        if (a == 0 || a == 255) continue;
        // Adding half of a rounds to the nearest value: a channel of 100 at alpha 128 becomes 199.
        // The cap keeps the result within its 8 bits.
        auto unmultiply = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (unmultiply((p >> 16) & 255) << 16) | (unmultiply((p >> 8) & 255) << 8) |
            unmultiply(p & 255);
    }
    SDL_SetRenderTarget(r, nullptr);
    // The upload is in ARGB8888, so make_target must give textures of that format.
    SDL_UpdateTexture(picture.texture_.get(), nullptr, pixels.data(), w * 4);
    // Switching targets resets the viewport.
    painter_.set_viewport(&viewport_);
}

}  // namespace engine
