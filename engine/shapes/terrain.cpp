/*
 * Turns an editable list of points into an outline, a fill mesh, an edge mesh and, on request, a
 * chain collider, and draws the meshes at the object's pose. rebuild() does the shaping in local
 * units: it makes outline_, lets build_closed() or build_open() fill the meshes from it, measures
 * them and then updates the collider. draw() reshapes nothing. It converts the stored meshes to
 * world units and passes them on with a revision number made from the rebuild count, rotation,
 * scale and colour.
 */
#include "engine/shapes/terrain.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/shapes/triangulate.hpp"

namespace engine {
namespace {

// A segment's face from its outward normal: within 45 degrees of up is the top, of down the bottom.
EdgeFace face_of(Vec2 outward) {
    // The normal must have unit length for the 45 degree limits to hold. An outward normal of
    // (0.6, 0.8) is a top, while (0.8, 0.6) is a side.
    if (outward.y >= 0.7071f) return EdgeFace::top;
    if (outward.y <= -0.7071f) return EdgeFace::bottom;
    return EdgeFace::side;
}

const char* face_name(EdgeFace f) {
    switch (f) {
        case EdgeFace::top:
            return "top";
        case EdgeFace::side:
            return "side";
        case EdgeFace::bottom:
            return "bottom";
        default:
            return "";
    }
}

}  // namespace

TypeInfo Terrain::describe() {
    using S = TerrainSettings;
    return engine::describe<Terrain>("Terrain")
        .inherit(type_of<Renderer>())
        .field("closed", &S::closed)
        .field("points", &S::points)
        .field("color", &S::vertex_color)
        .field("line_width", &S::line_width)
        .field("smooth_steps", &S::smooth_steps)
        .field("collider", &S::collider)
        .field("edge_faces", &S::edge_faces)
        .property("fill", &Terrain::fill_name, &Terrain::set_fill_from_data)
        .property("edge", &Terrain::edge_name, &Terrain::set_edge_from_data);
}

void Terrain::add_point(Vec2 position, PointKind kind) {
    insert_point(point_count(), position, kind);
}

// A new point starts with the default data and control settings. Points from the index on move up
// by one and keep their own settings.
void Terrain::insert_point(int index, Vec2 position, PointKind kind) {
    if (index < 0 || index > point_count()) throw std::out_of_range("terrain point index");
    PathPoint p;
    p.position = position;
    p.kind = kind;
    points.insert(points.begin() + index, p);
}

void Terrain::remove_point(int index) {
    if (index < 0 || index >= point_count()) throw std::out_of_range("terrain point index");
    points.erase(points.begin() + index);
}

void Terrain::set_fill_name(std::string name) {
    fill_ = sprite_or_none(name);
}
void Terrain::set_edge_name(std::string name) {
    edge_ = sprite_or_none(name);
}
void Terrain::set_fill_from_data(std::string name) {
    fill_ = sprite_from_data(name);
}
void Terrain::set_edge_from_data(std::string name) {
    edge_ = sprite_from_data(name);
}

void Terrain::on_create() {
    rebuild();
}

// The index is into points, not into the outline, so all pieces of a smoothed segment share one
// direction setting. When that is automatic, each piece is judged by its own normal, and one curve
// can be top in the middle and side at its ends.
bool Terrain::face_has_edge(int path_point, Vec2 outward) const {
    EdgeFace face = points[path_point].data.direction;
    if (face == EdgeFace::none) return false;
    if (face == EdgeFace::automatic) face = face_of(outward);
    return std::find(edge_faces.begin(), edge_faces.end(), face_name(face)) != edge_faces.end();
}

void Terrain::rebuild() {
    ++rebuilds_;
    outline_ = build_outline(points, closed, smooth_steps);
    // The builders append to these meshes, so the old shape would stay in them without this. An
    // outline too short for either builder leaves both empty.
    fill_mesh_.clear();
    edge_mesh_.clear();
    if (closed && outline_.points.size() >= 3)
        build_closed();
    else if (!closed && outline_.points.size() >= 2)
        build_open();
    // Measured from the finished meshes rather than the points, so that the width of the edge
    // strip or line is included.
    local_bounds_ = {};
    for (const LocalMesh* m : {&fill_mesh_, &edge_mesh_})
        for (const auto& v : m->vertices) local_bounds_.add(v.position);
    update_collider();
}

void Terrain::build_closed() {
    // Work on a counter-clockwise outline: outside is to the right of travel.
    std::vector<Vec2> ring = outline_.points;
    // source[k] is the index of the path point that owns the span from outline vertex k to the
    // next one.
    std::vector<int> source = outline_.source;
    if (signed_area_twice(ring) < 0) {
        std::reverse(ring.begin(), ring.end());
        // Example: A-B, B-C and C-A have owners {0, 1, 2}. The reversed ring C, B, A needs {1, 0,
        // 2}, but reversing alone gives {2, 1, 0}; moving the first entry to the end puts it
        // right.
        std::reverse(source.begin(), source.end());
        // After reversing, the span from vertex k runs to the old predecessor: take the span's owner.
        std::rotate(source.begin(), source.begin() + 1, source.end());
    }
    Vec2 tile;
    if (fill_) tile = fill_->world_size();
    build_fill(ring, triangulate(ring), fill_ ? &tile : nullptr, fill_mesh_);
    if (!edge_) return;
    int n = int(ring.size());
    std::vector<StripVertex> strip(n);
    for (int k = 0; k < n; ++k) {
        Vec2 d = (ring[(k + 1) % n] - ring[k]).normalized();
        int owner = source[k];
        const PathPointData& data = points[owner].data;
        // Cuts are looked up in path order even when the ring was reversed: the owner and the
        // point after it bound the whole segment, so one cut removes all its smoothed pieces.
        const PathPointData& next_data = points[(owner + 1) % points.size()].data;
        strip[k].position = ring[k];
        strip[k].scale = data.scale;
        // On this ring the outward normal is (d.y, -d.x): travel along +x gives (0, -1), a bottom.
        strip[k].edge_after = face_has_edge(owner, {d.y, -d.x}) && !data.cut_after && !next_data.cut_before;
    }
    Vec2 size = edge_->world_size();
    StripStyle style;
    // The sprite's pivot height lies on the outline. With a height of 2 and a pivot of 0.25, the
    // strip reaches 1.5 outwards and 0.5 inwards.
    style.outer = (1 - edge_->pivot.y) * size.y;
    style.inner = edge_->pivot.y * size.y;
    style.tile_length = size.x;
    style.outer_on_right = true;
    build_strip(strip, true, style, edge_mesh_);
}

void Terrain::build_open() {
    int n = int(outline_.points.size());
    std::vector<StripVertex> strip(n);
    for (int k = 0; k < n; ++k) {
        const PathPointData& data = points[outline_.source[k]].data;
        strip[k].position = outline_.points[k];
        strip[k].scale = data.scale;
        // An open line has no outward side, so edge_faces plays no part and only the direction
        // none hides a piece. The last vertex's flag is never read, as no segment starts there.
        strip[k].edge_after = data.direction != EdgeFace::none;
    }
    StripStyle style;
    style.outer = style.inner = 0.5f * line_width;
    if (edge_) {
        Vec2 size = edge_->world_size();
        style.tile_length = size.y > 0 ? size.x * line_width / size.y : 0;
    }
    build_strip(strip, false, style, edge_mesh_);
}

void Terrain::update_collider() {
    auto* chain = object().get_component<EdgeCollider>();
    if (!collider) {
        // The chain is disabled rather than removed, so a later rebuild with the collider switched
        // on can use it again.
        if (chain) chain->set_enabled(false);
        return;
    }
    std::vector<Vec2> line = outline_.points;
    if (line.size() < (closed ? 3u : 2u)) return;
    if (!chain) chain = &object().add_component<EdgeCollider>();
    // A closed chain gets its points counter-clockwise, whichever way round the path was drawn.
    if (closed && signed_area_twice(line) < 0) std::reverse(line.begin(), line.end());
    chain->set_loop(closed);
    chain->set_two_sided(!closed);
    chain->set_points(std::move(line));
    chain->set_enabled(true);
}

WorldBounds Terrain::bounds() const {
    WorldBounds b;
    if (local_bounds_.empty()) return b;
    const Transform& t = transform();
    Vec2 s = t.lossy_scale();
    // All four corners are needed once the box is turned. For a square from 0 to 2 turned by 45
    // degrees, min and max both land on x = 0, while the other two reach about 1.41 to either
    // side.
    for (Vec2 c : {local_bounds_.min, Vec2{local_bounds_.max.x, local_bounds_.min.y}, local_bounds_.max,
                   Vec2{local_bounds_.min.x, local_bounds_.max.y}})
        b.add(t.position2() + rotate({c.x * s.x, c.y * s.y}, t.rotation()));
    return b;
}

void Terrain::world_mesh(const LocalMesh& mesh, const Sprite* sprite, std::vector<MeshVertex>& out) const {
    const Transform& t = transform();
    Vec2 pos = t.position2(), s = t.lossy_scale();
    float rot = t.rotation();
    const Image* image = sprite ? &sprite->sheet->image() : nullptr;
    // Half a texel in from the rect's edges: tiles meet exactly at 0 and 1, where the software
    // rasteriser would otherwise read the texel beyond.
    RectUv uv = image ? rect_uv(sprite->rect, *image, 0.5f) : RectUv{{0, 0}, {1, 1}};
    // Vertex order and count match the local mesh, so draw() can use the local index list with
    // these vertices.
    out.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        out[i] = {pos + rotate({v.position.x * s.x, v.position.y * s.y}, rot), vertex_color,
                  uv.at(v.uv.x, v.uv.y)};
    }
}

std::uint64_t Terrain::picture_revision() const {
    auto bits = [](float f) {
        std::uint32_t u;
        // Takes the float's bit pattern, so that even the smallest change of value alters the
        // revision's input.
        std::memcpy(&u, &f, sizeof u);
        return std::uint64_t(u);
    };
    std::uint64_t colour = bits(vertex_color.r) ^ (bits(vertex_color.g) << 8) ^ (bits(vertex_color.b) << 16) ^
                           (bits(vertex_color.a) << 24);
    // Its shape in its own frame: turning or scaling changes it, sliding does not (see draw()).
    const Vec2 scale = transform().lossy_scale();
    const std::uint64_t frame = bits(transform().rotation()) ^ (bits(scale.x) << 16) ^ (bits(scale.y) << 32);
    // The rebuild count is multiplied by an odd number, which maps 64-bit values one to one: with
    // the same frame and colour, another rebuild always gives another revision.
    return rebuilds_ * 0x9E3779B97F4A7C15ull ^ (frame * 0xC2B2AE3D27D4EB4Full) ^ colour;
}

void Terrain::draw(DrawContext& context) const {
    if (vertex_color.a <= 0) return;
    world_mesh(fill_mesh_, fill_, fill_world_);
    world_mesh(edge_mesh_, edge_, edge_world_);
    const Image* fill_image = fill_ ? &fill_->sheet->image() : nullptr;
    const Image* edge_image = edge_ ? &edge_->sheet->image() : nullptr;
    // Each camera has its own stored picture, created empty on first use. The position is passed
    // separately because the revision leaves it out.
    context.meshes_via_picture(
        pictures_[&context.camera()], picture_revision(), bounds(),
        {{fill_image, &fill_world_, &fill_mesh_.indices}, {edge_image, &edge_world_, &edge_mesh_.indices}},
        transform().position2());
}

}  // namespace engine
