/*
 * Builds the triangles of a shape in two ways: fills, made from ready triangles and cut along a
 * tile grid when there is one, and strips, laid as quads along a line. Both append to the mesh
 * they are given and number their indices from its current vertex count, so a caller that wants a
 * fresh mesh clears it first. A tiled fill piece passes through clip_axis() four times, once for
 * each side of its cell, and then add_fan(). A strip takes its corner directions from the
 * neighbouring segments that are drawn.
 */
#include "engine/shapes/terrain_mesh.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/polygon_clip.hpp"

namespace engine {

float LocalMesh::area() const {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
             c = vertices[indices[i + 2]].position;
        // The absolute value makes winding irrelevant; where triangles overlap, the shared part is
        // counted more than once.
        sum += 0.5f * std::abs(cross(b - a, c - a));
    }
    return sum;
}

namespace {

// SDL's software renderer turns two triangles that make an upright rectangle into a rounded rect copy,
// which leaves a pixel gap beside triangles rasterised next to it: quads get a fan from their middle.
void add_fan(const ClipPolygon& poly, LocalMesh& out) {
    int base = int(out.vertices.size());
    for (const auto& v : poly) out.vertices.push_back({v.position, Color{}, v.uv});
    int n = int(poly.size());
    if (n == 4) {
        // The midpoint of one diagonal lies inside any convex quad. Corners (0,0), (2,0), (2,1),
        // (0,1) give (1, 0.5), and four triangles meet there.
        ClipVertex middle{(poly[0].position + poly[2].position) * 0.5f, (poly[0].uv + poly[2].uv) * 0.5f};
        out.vertices.push_back({middle.position, Color{}, middle.uv});
        for (int i = 0; i < 4; ++i)
            out.indices.insert(out.indices.end(), {base + 4, base + i, base + (i + 1) % 4});
        return;
    }
    // A fan from the first corner is only right for convex polygons. The pieces are, being
    // triangles clipped by straight lines. Fewer than three corners add no triangle.
    for (int i = 1; i + 1 < n; ++i) out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
}

// The part of a polygon on one side of an axis-aligned line. Neighbouring cells clip the same edges the
// same way and so meet on exactly the same points: no cracks between them.
ClipPolygon clip_axis(const ClipPolygon& polygon, bool along_y, float line, bool keep_above) {
    ClipPolygon out;
    auto coordinate = [along_y](Vec2 p) { return along_y ? p.y : p.x; };
    // A point on the line is inside for both directions, so the cells on either side of it both
    // keep that point.
    auto inside = [&](Vec2 p) { return keep_above ? coordinate(p) >= line : coordinate(p) <= line; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& p = polygon[i];
        const ClipVertex& q = polygon[(i + 1) % polygon.size()];
        if (inside(p.position)) out.push_back(p);
        if (inside(p.position) != inside(q.position)) {
            // Always measured from the lower end, whichever way the edge runs.
            const ClipVertex& lo = coordinate(p.position) < coordinate(q.position) ? p : q;
            const ClipVertex& hi = &lo == &p ? q : p;
            // The divisor cannot be zero, as one end is inside and the other is not. For a line at
            // 1 and an edge from 0 to 4, t is 0.25.
            float t = (line - coordinate(lo.position)) / (coordinate(hi.position) - coordinate(lo.position));
            Vec2 at = lo.position + (hi.position - lo.position) * t;
            (along_y ? at.y : at.x) = line;
            // Texture coordinates stay empty here because build_fill() sets them from the position
            // once all four cuts are done.
            out.push_back({at, {}});
        }
    }
    return out;
}

}  // namespace

void build_fill(const std::vector<Vec2>& outline, const std::vector<int>& triangles, const Vec2* tile,
                LocalMesh& out) {
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        ClipPolygon tri{
            {outline[triangles[t]], {}}, {outline[triangles[t + 1]], {}}, {outline[triangles[t + 2]], {}}};
        // Without a tile size there is no grid to follow, so the triangle goes in whole with
        // default texture coordinates.
        if (!tile) {
            add_fan(tri, out);
            continue;
        }
        float lo_x = std::min({tri[0].position.x, tri[1].position.x, tri[2].position.x});
        float hi_x = std::max({tri[0].position.x, tri[1].position.x, tri[2].position.x});
        float lo_y = std::min({tri[0].position.y, tri[1].position.y, tri[2].position.y});
        float hi_y = std::max({tri[0].position.y, tri[1].position.y, tri[2].position.y});
        // Both tile sizes must be above zero. floor is needed left of and below the origin: -0.5
        // belongs to cell -1, but a plain int conversion would give 0.
        int x0 = int(std::floor(lo_x / tile->x)), x1 = int(std::floor(hi_x / tile->x));
        int y0 = int(std::floor(lo_y / tile->y)), y1 = int(std::floor(hi_y / tile->y));
        for (int ix = x0; ix <= x1; ++ix) {
            for (int iy = y0; iy <= y1; ++iy) {
                Vec2 lo{ix * tile->x, iy * tile->y}, hi{(ix + 1) * tile->x, (iy + 1) * tile->y};
                ClipPolygon piece = clip_axis(clip_axis(tri, false, lo.x, true), false, hi.x, false);
                piece = clip_axis(clip_axis(piece, true, lo.y, true), true, hi.y, false);
                // The loops visit every cell of the triangle's bounding box, and the triangle may
                // miss some of them or touch them at no more than a point or an edge.
                if (piece.size() < 3) continue;
                // Measured from the cell's own corner, so the far edge gets 1 instead of wrapping
                // to 0. In a cell from 2 to 4, x = 3 gives u = 0.5; v is turned over because it
                // runs down from the top.
                for (auto& v : piece)
                    v.uv = {(v.position.x - lo.x) / tile->x, 1.0f - (v.position.y - lo.y) / tile->y};
                add_fan(piece, out);
            }
        }
    }
}

void build_strip(const std::vector<StripVertex>& line, bool closed, const StripStyle& style, LocalMesh& out) {
    int n = int(line.size());
    if (n < 2) return;
    int segments = closed ? n : n - 1;
    auto seg_normal = [&](int s) {
        Vec2 d = (line[(s + 1) % n].position - line[s].position).normalized();
        return style.outer_on_right ? Vec2{d.y, -d.x} : Vec2{-d.y, d.x};
    };
    auto seg_drawn = [&](int s) { return s >= 0 && s < segments && line[s].edge_after; };
    // The offset direction at vertex v for segment s (which starts or ends at v).
    auto offset_at = [&](int v, int s) {
        // The segments that end and start at v. At the ends of an open line one of them does not
        // exist and becomes -1.
        int before = closed ? (v + n - 1) % n : v - 1;
        int after = closed ? v % n : v;
        if (after >= segments) after = -1;
        Vec2 own = seg_normal(s);
        int other = (s == after) ? before : after;
        // With no drawn neighbour the end is cut square, along the segment's own normal.
        if (other < 0 || !seg_drawn(other) || other == s) return own;
        Vec2 mid = (own + seg_normal(other)).normalized();
        // Lengthens the mitre so that the band keeps its width round the bend: at a right angle
        // the dot product is 0.707 and the offset 1.41 times as long. The floor of 0.5 stops
        // spikes at sharp corners by limiting the factor to 2.
        float c = std::max(0.5f, dot(mid, own));
        return mid * (1.0f / c);
    };
    for (int s = 0; s < segments; ++s) {
        if (!seg_drawn(s)) continue;
        int a = s, b = (s + 1) % n;
        Vec2 pa = line[a].position, pb = line[b].position;
        Vec2 na = offset_at(a, s), nb = offset_at(b, s);
        float len = distance(pa, pb);
        // Repeated points give a segment without length, by which the cuts below would be divided.
        if (len < 1e-6f) continue;
        // Where to cut: every tile length along the segment, or only at its ends.
        std::vector<float> cuts{0};
        // A length of 2.5 with tiles of 1 gives cuts at 0, 1, 2 and 2.5, and the last piece shows
        // half a tile. The small tolerance avoids a sliver when the length is a whole number of
        // tiles.
        if (style.tile_length > 0)
            for (float d = style.tile_length; d < len - 1e-5f; d += style.tile_length) cuts.push_back(d);
        cuts.push_back(len);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            float t0 = cuts[k] / len, t1 = cuts[k + 1] / len;
            auto corner = [&](float t, float side, float u) {
                Vec2 p = pa + (pb - pa) * t;
                // Offset and width are blended along the whole segment, not per piece, so
                // neighbouring pieces meet on the same points.
                Vec2 nrm = na + (nb - na) * t;
                float scale = line[a].scale + (line[b].scale - line[a].scale) * t;
                float reach = side > 0 ? style.outer : -style.inner;
                return MeshVertex{p + nrm * (reach * scale), Color{}, {u, side > 0 ? 0.0f : 1.0f}};
            };
            float u0 = 0;
            float u1 = style.tile_length > 0 ? (cuts[k + 1] - cuts[k]) / style.tile_length : 1.0f;
            // Pieces do not share vertices: at a cut, u is 1 for the piece that ends and 0 for the
            // one that starts.
            int base = int(out.vertices.size());
            out.vertices.push_back(corner(t0, 1, u0));
            out.vertices.push_back(corner(t1, 1, u1));
            out.vertices.push_back(corner(t1, -1, u1));
            out.vertices.push_back(corner(t0, -1, u0));
            out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

}  // namespace engine
