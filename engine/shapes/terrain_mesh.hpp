#pragma once
// Mesh building for terrain shapes, in the shape's local units. Texture coordinates are relative to
// the sprite's rect (0..1 across it, v from its top), so building needs no image in memory.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_context.hpp"

namespace engine {

struct LocalMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    int triangle_count() const { return int(indices.size() / 3); }
    float area() const;
};

// Fills a polygon given its triangles. With a tile size the fill is cut along the tile grid (anchored at
// the local origin) so that every piece maps into one copy of the texture.
void build_fill(const std::vector<Vec2>& outline, const std::vector<int>& triangles, const Vec2* tile_size,
                LocalMesh& out);

struct StripVertex {
    Vec2 position;
    float scale = 1;         // width factor
    bool edge_after = true;  // draw the strip on the segment to the next vertex
};

// A band along a line: `outer` units to the left of the direction of travel (outside a
// counter-clockwise outline is to the right, so pass the outline reversed or use the flag), `inner`
// units to the other side, times each vertex's scale. Corners are mitred where both segments are
// drawn and cut square where one is not. With a tile length the band is cut every tile_length units
// along so that each piece maps into one copy of the texture (u along, v = 0 on the outer side).
struct StripStyle {
    float outer = 0.1f;
    float inner = 0.1f;
    float tile_length = 0;  // 0: one texture copy stretched over each segment
    bool outer_on_right = false;
};
void build_strip(const std::vector<StripVertex>& line, bool closed, const StripStyle& style, LocalMesh& out);

}  // namespace engine
