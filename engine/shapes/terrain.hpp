#pragma once
// The terrain and path component: an ordered list of points (local units of its object), a closed flag
// and per-point kind, data and control settings (PathPoint). rebuild() turns them into what is drawn,
// and, with `collider` set, into a chain collider (an EdgeCollider on the same object, added when
// missing): a closed shape becomes a filled mesh (triangulated, concave outlines included, textured by
// the tiled `fill` sprite or plain `color`) with an edge strip (the tiled `edge` sprite) along the
// segments whose face is listed in `edge_faces`; an open one becomes a line `line_width` wide (the
// `edge` sprite along it, or plain colour). The collider of a closed shape is its outline as a loop,
// solid outside; that of an open one a two-sided chain along it.
// Editing points changes nothing drawn until rebuild(), which the component also runs on creation.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/shapes/path_outline.hpp"
#include "engine/shapes/path_point.hpp"
#include "engine/shapes/terrain_mesh.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/color_target.hpp"

namespace engine {

class Camera;

struct TerrainSettings {
    bool closed = false;
    std::vector<PathPoint> points;
    // Tints fill, edge and line alike ("color" in data).
    Color vertex_color;
    float line_width = 0.15f;
    int smooth_steps = 8;
    bool collider = false;
    // Faces of a closed shape that get the edge strip: "top", "side", "bottom".
    std::vector<std::string> edge_faces{"top", "side", "bottom"};
};

class Terrain : public Renderer, public TerrainSettings, public ColorTarget, public AlphaTarget {
  public:
    static TypeInfo describe();

    // --- points (no effect on the drawing until rebuild) ---
    int point_count() const { return int(points.size()); }
    Vec2 point(int index) const { return points.at(index).position; }
    void set_point(int index, Vec2 position) { points.at(index).position = position; }
    void add_point(Vec2 position, PointKind kind = PointKind::sharp);
    // index == point_count() appends.
    void insert_point(int index, Vec2 position, PointKind kind = PointKind::sharp);
    void remove_point(int index);
    void clear_points() { points.clear(); }
    PointKind point_kind(int index) const { return points.at(index).kind; }
    void set_point_kind(int index, PointKind kind) { points.at(index).kind = kind; }
    const PathPointData& point_data(int index) const { return points.at(index).data; }
    void set_point_data(int index, const PathPointData& data) { points.at(index).data = data; }
    const PathControl& point_control(int index) const { return points.at(index).control; }
    void set_point_control(int index, const PathControl& control) { points.at(index).control = control; }
    void set_closed(bool c) { closed = c; }

    // Sprites; names throw std::runtime_error when unknown, "" clears.
    void set_fill_name(std::string name);
    std::string fill_name() const { return fill_ ? fill_->name : std::string(); }
    void set_edge_name(std::string name);
    std::string edge_name() const { return edge_ ? edge_->name : std::string(); }

    Color color() const override { return vertex_color; }
    void set_color(Color c) override { vertex_color = c; }
    float alpha() const override { return vertex_color.a; }
    void set_alpha(float a) override { vertex_color.a = a; }

    // Rebuilds the meshes (and the collider) from the points.
    void rebuild();
    // The built outline (after smoothing), local units.
    const std::vector<Vec2>& outline() const { return outline_.points; }
    // Length of the built outline (closed: around it).
    float length() const { return polyline_length(outline_.points, closed); }
    const LocalMesh& fill_mesh() const { return fill_mesh_; }
    const LocalMesh& edge_mesh() const { return edge_mesh_; }

    void on_create() override;
    WorldBounds bounds() const override;
    void draw(DrawContext& context) const override;

  private:
    void set_fill_from_data(std::string name);
    void set_edge_from_data(std::string name);
    bool face_has_edge(int path_point, Vec2 outward) const;
    void build_closed();
    void build_open();
    void update_collider();
    // The mesh in world units with texture coordinates in the sprite's image.
    void world_mesh(const LocalMesh& mesh, const Sprite* sprite, std::vector<MeshVertex>& out) const;
    std::uint64_t picture_revision() const;

    const Sprite* fill_ = nullptr;
    const Sprite* edge_ = nullptr;
    Outline outline_;
    LocalMesh fill_mesh_;
    LocalMesh edge_mesh_;
    WorldBounds local_bounds_;
    std::uint64_t rebuilds_ = 0;
    mutable std::vector<MeshVertex> fill_world_;
    mutable std::vector<MeshVertex> edge_world_;
    mutable std::map<const Camera*, MeshPicture> pictures_;
};

}  // namespace engine
