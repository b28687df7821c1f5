#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/edge_collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/shapes/terrain.hpp"
#include "engine/shapes/triangulate.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

float polygon_area(const std::vector<Vec2>& p) {
    return std::abs(signed_area_twice(p)) * 0.5f;
}

float triangles_area(const std::vector<Vec2>& p, const std::vector<int>& tris) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        float twice = cross(p[tris[i + 1]] - p[tris[i]], p[tris[i + 2]] - p[tris[i]]);
        EXPECT_GT(twice, 0) << "triangle " << i / 3 << " is not counter-clockwise";
        sum += 0.5f * twice;
    }
    return sum;
}

// A "U": a 6 x 4 block with a 2 x 3 notch cut down from the middle of its top.
const std::vector<Vec2> kU{{-3, -2}, {3, -2}, {3, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-3, 2}};

}  // namespace

TEST(Triangulate, CoversConcaveOutlinesExactlyInEitherWinding) {
    const std::vector<std::vector<Vec2>> shapes{
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        kU,
        {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 3}, {2, 1}, {1, 3}, {1, 1}, {0, 1}},  // a comb
        {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},                  // collinear run
        {{0, 0}, {5, 0}, {5, 5}, {4, 1}, {1, 1}, {0, 5}},                          // deep spikes
    };
    for (const auto& shape : shapes) {
        for (bool reversed : {false, true}) {
            std::vector<Vec2> p = shape;
            if (reversed) std::reverse(p.begin(), p.end());
            std::vector<int> tris = triangulate(p);
            EXPECT_NEAR(triangles_area(p, tris), polygon_area(p), 1e-4f)
                << "shape of " << p.size() << " points";
        }
    }
}

class TerrainTest : public test_support::EngineTest {
  protected:
    Terrain& terrain_at(Vec2 position, const std::vector<Vec2>& points, bool closed) {
        SceneObject& o = scene().create_object("terrain");
        o.transform().set_position(position);
        auto& t = o.add_component<Terrain>();
        t.closed = closed;
        for (Vec2 p : points) t.add_point(p);
        return t;
    }
};

TEST_F(TerrainTest, ConcaveClosedShapeFillsItsExactAreaPlainOrTiled) {
    Terrain& t = terrain_at({0, 0}, kU, true);
    t.rebuild();
    EXPECT_NEAR(t.fill_mesh().area(), 18.0f, 1e-3f);
    // Cut along the 2.56-unit tiles of the soil texture, the pieces still cover the shape exactly.
    t.set_fill_name("fill_soil");
    t.set_edge_name("edge_grass");
    t.rebuild();
    EXPECT_NEAR(t.fill_mesh().area(), 18.0f, 1e-3f);
    EXPECT_GT(t.fill_mesh().triangle_count(), 6);
    for (const auto& v : t.fill_mesh().vertices) {
        EXPECT_GE(v.uv.x, -1e-4f);
        EXPECT_LE(v.uv.x, 1 + 1e-4f);
    }
    EXPECT_FALSE(t.edge_mesh().indices.empty());
    EXPECT_NEAR(t.length(), 6 + 4 + 2 + 3 + 2 + 3 + 2 + 4, 1e-4f);
}

TEST_F(TerrainTest, ChainColliderFollowsTheOutline) {
    engine_->add_system<PhysicsSystem>();
    Terrain& t = terrain_at({10, 0}, kU, true);
    t.collider = true;
    t.rebuild();
    auto* chain = t.object().get_component<EdgeCollider>();
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->loop());
    EXPECT_EQ(chain->points().size(), kU.size());
    engine_->run_frames(1, Time::kPhysicsStep);
    PhysicsWorld& world = PhysicsWorld::of(scene());
    // Rays from above land on the top of the arms and on the floor of the notch.
    for (auto [x, expected_y] : {std::pair{8.0f, 2.0f}, std::pair{10.0f, -1.0f}, std::pair{12.0f, 2.0f}}) {
        auto hit = world.raycast({x, 10}, {0, -1});
        ASSERT_TRUE(hit.has_value()) << x;
        EXPECT_NEAR(hit->point.y, expected_y, 1e-3f) << x;
    }
    // Moving a point and rebuilding moves the collider with it.
    t.set_point(4, {1, -1.5f});
    t.set_point(5, {-1, -1.5f});
    t.rebuild();
    engine_->run_frames(1, Time::kPhysicsStep);
    EXPECT_NEAR(world.raycast({10, 10}, {0, -1})->point.y, -1.5f, 1e-3f);
}

TEST_F(TerrainTest, OpenPathEditsTakeEffectOnRebuild) {
    Terrain& t = terrain_at({0, 0}, {}, false);
    t.add_point({0, 0});
    t.add_point({4, 0});
    t.rebuild();
    EXPECT_NEAR(t.length(), 4, 1e-5f);
    EXPECT_NEAR(t.edge_mesh().area(), 4 * t.line_width, 1e-4f);
    t.insert_point(1, {2, 2});
    EXPECT_NEAR(t.length(), 4, 1e-5f);  // not rebuilt yet
    t.rebuild();
    EXPECT_NEAR(t.length(), 2 * std::sqrt(8.0f), 1e-4f);
    // A smooth middle point rounds the corner: the curve passes through it level, with no kink.
    t.set_point_kind(1, PointKind::smooth);
    t.rebuild();
    const auto& line = t.outline();
    auto peak = std::find_if(line.begin(), line.end(), [](Vec2 p) { return nearly_equal(p, {2, 2}); });
    ASSERT_TRUE(peak != line.end() && peak != line.begin() && peak + 1 != line.end());
    EXPECT_GT((peak - 1)->y, 1.9f);
    EXPECT_GT((peak + 1)->y, 1.9f);
    EXPECT_NEAR((peak - 1)->y, (peak + 1)->y, 1e-4f);
    t.clear_points();
    t.rebuild();
    EXPECT_EQ(t.point_count(), 0);
    EXPECT_TRUE(t.edge_mesh().indices.empty());
    EXPECT_TRUE(t.bounds().empty());
}

TEST_F(TerrainTest, RoundedCornerAndHandlesBendTheOutline) {
    Terrain& t = terrain_at({0, 0}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
    PathControl rounded;
    rounded.type = ControlType::rounded;
    rounded.radius = 1;
    t.set_point_control(2, rounded);
    t.rebuild();
    // A quarter circle of radius 1 replaces the corner: area 16 - (1 - pi / 4).
    EXPECT_NEAR(t.fill_mesh().area(), 16 - (1 - kPi / 4), 0.01f);
    PathControl handles;
    handles.type = ControlType::handles;
    handles.next = {0, -1};
    handles.previous = {0, 1};
    t.set_point_control(0, handles);
    t.rebuild();
    // The span leaving point 0 dips below y = 0.
    float lowest = 0;
    for (Vec2 p : t.outline()) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, -0.1f);
}

TEST_F(TerrainTest, PointsReadFromDataInBothForms) {
    Json j = Json::parse(R"([[1, 2], {"position": [3, 4], "kind": "smooth", "scale": 2, "direction": "none",
                              "cut_after": true, "control": "handles", "next": [1, 0], "previous": [-1, 0]}])");
    struct NoContext : FieldContext {
        void defer_reference(const std::string&, std::function<void(SceneObject&)>) override {}
    } context;
    std::vector<PathPoint> points;
    FieldCodec<std::vector<PathPoint>>::read(points, j, context);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].position, (Vec2{1, 2}));
    EXPECT_EQ(points[1].kind, PointKind::smooth);
    EXPECT_EQ(points[1].data.scale, 2);
    EXPECT_EQ(points[1].data.direction, EdgeFace::none);
    EXPECT_TRUE(points[1].data.cut_after);
    EXPECT_EQ(points[1].control.next, (Vec2{1, 0}));
    Json first;
    FieldCodec<PathPoint>::write(points[0], first);
    EXPECT_EQ(first, Json::parse("[1, 2]"));
    Json all;
    FieldCodec<std::vector<PathPoint>>::write(points, all);
    EXPECT_EQ(all[1]["kind"], "smooth");
    EXPECT_THROW(FieldCodec<PathPoint>::read(
                     points[0], Json::parse(R"({"position": [0, 0], "kind": "wobbly"})"), context),
                 FieldError);
}
