/*
 * Lifts, slows and carries along whatever floats, working from the part of each collider's outline
 * below the surface. on_physics_step gathers the colliders touching the object's triggers and
 * calls push for each; push turns every fixture into a polygon, clips it at the surface and sums
 * areas and centroids. The forces from those sums go to the attached body. Only the surface height
 * cuts the outline: the sides and bottom of the trigger do not.
 */
#include "engine/physics/buoyancy_effector.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

TypeInfo BuoyancyEffector::describe() {
    return engine::describe<BuoyancyEffector>("BuoyancyEffector")
        .field("surface_level", &BuoyancyEffector::surface_level_)
        .field("density", &BuoyancyEffector::density_)
        .field("linear_drag", &BuoyancyEffector::linear_drag_)
        .field("angular_drag", &BuoyancyEffector::angular_drag_)
        .field("flow_angle", &BuoyancyEffector::flow_angle_)
        .field("flow_magnitude", &BuoyancyEffector::flow_magnitude_)
        .field("flow_variation", &BuoyancyEffector::flow_variation_);
}

float BuoyancyEffector::surface_y() const {
    return transform().position2().y + surface_level_;
}

namespace {

// A shape's outline in world space; circles as a fine polygon.
std::vector<Vec2> outline(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    std::vector<Vec2> out;
    if (fixture.GetType() == b2Shape::e_circle) {
        const auto& circle = *static_cast<const b2CircleShape*>(fixture.GetShape());
        Vec2 centre = to_vec2(body.GetWorldPoint(circle.m_p));
        constexpr int kSides = 32;
        for (int i = 0; i < kSides; ++i) {
            float a = 2.0f * kPi * static_cast<float>(i) / kSides;
            out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * circle.m_radius);
        }
    } else if (fixture.GetType() == b2Shape::e_polygon) {
        const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
        for (int i = 0; i < polygon.m_count; ++i)
            out.push_back(to_vec2(body.GetWorldPoint(polygon.m_vertices[i])));
    }
    // Edges and chains enclose no area: their outline stays empty, area_of gives 0 for it, and
    // they add no lift.
    return out;
}

// The part of a convex polygon below the line y = level.
std::vector<Vec2> clip_below(const std::vector<Vec2>& polygon, float level) {
    // Walks the edges a-b, keeps corners at or below the level and adds a crossing point where an
    // edge changes sides. The square (0, 0) to (2, 2) cut at 0.5 becomes (0, 0), (2, 0), (2, 0.5),
    // (0, 0.5).
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        bool a_in = a.y <= level, b_in = b.y <= level;
        if (a_in) out.push_back(a);
        // The ends lie on different sides of the level here, so b.y - a.y is not zero.
        if (a_in != b_in) out.push_back({lerp_unclamped(a.x, b.x, (level - a.y) / (b.y - a.y)), level});
    }
    return out;
}

struct AreaAndCentroid {
    float area = 0;
    Vec2 centroid;
};

// Shoelace formula: the cross products of successive corners add up to twice the signed area and
// also weight the centroid. For the unit square at the origin they are 0, 1, 1, 0, so the area is
// 1, weighted is (3, 3) and the centroid (0.5, 0.5).
AreaAndCentroid area_of(const std::vector<Vec2>& polygon) {
    AreaAndCentroid r;
    if (polygon.size() < 3) return r;
    Vec2 weighted;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        float c = cross(a, b);
        r.area += c;
        weighted += (a + b) * c;
    }
    r.area *= 0.5f;
    // Divides by the signed area, so that the signs cancel for clockwise outlines too; the sign is
    // dropped only afterwards.
    if (std::abs(r.area) > 1e-9f) r.centroid = weighted / (6.0f * r.area);
    r.area = std::abs(r.area);
    return r;
}

}  // namespace

void BuoyancyEffector::on_physics_step() {
    PhysicsWorld& world = PhysicsWorld::of(scene());
    std::vector<Collider*> floating;
    for (Collider* trigger : object().get_components<Collider>()) {
        if (!trigger->is_trigger() || !trigger->in_world()) continue;
        // One collider can touch several triggers of this object; listing it once keeps its lift
        // from being counted twice.
        for (Collider* c : world.touching(*trigger))
            if (std::find(floating.begin(), floating.end(), c) == floating.end()) floating.push_back(c);
    }
    for (Collider* c : floating) push(*c);
}

void BuoyancyEffector::push(Collider& floating) {
    RigidBody* body = floating.attached_rigid_body();
    if (!body || body->body_type() != BodyType::dynamic || floating.is_trigger()) return;
    float level = surface_y();
    float total_area = 0, submerged_area = 0;
    Vec2 weighted_centroid;
    for (b2Fixture* fixture : floating.fixtures()) {
        std::vector<Vec2> shape = outline(*fixture);
        total_area += area_of(shape).area;
        AreaAndCentroid under = area_of(clip_below(shape, level));
        submerged_area += under.area;
        // Weighting by area makes the division below yield the common centre of all submerged
        // pieces.
        weighted_centroid += under.centroid * under.area;
    }
    if (submerged_area <= 0 || total_area <= 0) return;
    Vec2 centroid = weighted_centroid / submerged_area;
    // Rounding can make the clipped area slightly larger than the whole, hence the cap.
    float share = std::min(1.0f, submerged_area / total_area);
    Vec2 gravity = PhysicsWorld::of(scene()).gravity() * body->gravity_scale();
    // With density 2, 0.5 square metres submerged and gravity (0, -10), the lift is 2 * 0.5 * 10 =
    // 10 N upwards. Acting at the submerged centre, it also turns a body whose centre of mass is
    // not in line with it.
    body->add_force_at_position(-gravity * (density_ * submerged_area), centroid);
    // The mass factor makes the slowing independent of weight: at drag 1 and half submerged, a
    // body decelerates by 0.5 times its velocity per second.
    body->add_force(body->velocity() * (-linear_drag_ * body->mass() * share));
    // Angular velocity is in degrees, but the torque needs radians; inertia plays the part mass
    // has above.
    body->add_torque(-angular_drag_ * body->inertia() * share * body->angular_velocity() * kDegToRad);
    if (flow_magnitude_ != 0 || flow_variation_ != 0) {
        std::uniform_real_distribution<float> variation(-flow_variation_, flow_variation_);
        float magnitude = flow_magnitude_ + (flow_variation_ > 0 ? variation(random_) : 0.0f);
        body->add_force(rotate({1, 0}, flow_angle_) * (magnitude * share));
    }
}

}  // namespace engine
