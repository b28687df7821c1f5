/*
 * Models a soft round body as a centre and a ring of separate physics objects held together by
 * springs. on_create() takes over copied points or builds new ones, then joins them. The rest
 * relies on their order in points_: the centre is at 0 and the ring runs from 1 to ring_points. In
 * each physics step the spring lengths follow this object's scale, and the object then moves to
 * the centre point. The forward methods hand contacts to the other behaviours on this object,
 * leaving out those between the body's own points.
 */
#include "engine/softbody/soft_body.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_materials.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/spring_joint.hpp"
#include "engine/softbody/soft_body_point_relay.hpp"
#include "engine/softbody/soft_body_renderer.hpp"

namespace engine {

TypeInfo SoftBody::describe() {
    using S = SoftBodySettings;
    return engine::describe<SoftBody>("SoftBody")
        .field("ring_points", &S::ring_points)
        .field("ring_radius", &S::ring_radius)
        .field("point_radius", &S::point_radius)
        .field("centre_radius", &S::centre_radius)
        .field("point_mass", &S::point_mass)
        .field("centre_mass", &S::centre_mass)
        .field("frequency", &S::frequency)
        .field("damping_ratio", &S::damping_ratio)
        .field("gravity_scale", &S::start_gravity_scale)
        .field("linear_drag", &S::linear_drag)
        .property("material", &SoftBody::material_name, &SoftBody::set_material_name);
}

std::string SoftBody::material_name() const {
    return material;
}

void SoftBody::set_material_name(std::string name) {
    // A misspelt material is a load error, not a failure when the points are made.
    PhysicsMaterials::find_named_in_data(name);
    material = std::move(name);
}

// Null until on_create() has filled points_.
RigidBody* SoftBody::central_body() const {
    return points_.empty() ? nullptr : points_[0].body.get();
}

// Each point gets the full force, not a share: with 8 ring points and the centre, a force of 10
// adds up to 90.
void SoftBody::add_force(Vec2 force) {
    for (const SoftBodyPoint& p : points_)
        if (p.body) p.body->add_force(force);
}

// Changes the current value and the existing points; start_gravity_scale, which data reads and
// writes as gravity_scale, keeps its value.
void SoftBody::set_gravity_scale(float scale) {
    gravity_scale_ = scale;
    for (const SoftBodyPoint& p : points_)
        if (p.body) p.body->set_gravity_scale(scale);
}

SoftBodyRenderer* SoftBody::mesh_renderer() const {
    return object().get_component<SoftBodyRenderer>();
}

void SoftBody::on_create() {
    // Must come first, because the slots, angles and spring indices below are all worked out from
    // this count.
    ring_points = std::clamp(ring_points, 3, kMaxRingPoints);
    gravity_scale_ = start_gravity_scale;
    if (!adopt_existing_points()) build_points();
    // Needed in both cases, as adopting points removes the springs they came with.
    join_points();
    // join_points() has just used this scale for the spring lengths; recording it keeps the first
    // step from setting them again.
    applied_scale_ = std::abs(transform().lossy_scale().x);
    if (!mesh_renderer()) object().add_component<SoftBodyRenderer>();
}

// A copy of a soft body's tree (Scene::instantiate) brings copies of its points along; take those over.
bool SoftBody::adopt_existing_points() {
    SceneObject* parent = object().parent();
    std::vector<SceneObject*> siblings;
    if (parent) {
        for (Transform* t : parent->transform().children()) siblings.push_back(&t->object());
    } else {
        siblings = scene().roots();
    }
    // One slot for each expected point, with the centre at 0, so the order of the siblings does
    // not matter.
    std::vector<SceneObject*> mine(ring_points + 1, nullptr);
    int found = 0;
    for (SceneObject* o : siblings) {
        auto* relay = o->get_component<SoftBodyPointRelay>();
        // Several soft bodies can share a parent, so only points whose relay names this one count.
        if (!relay || relay->owner.get() != this) continue;
        int index =
            o->name() == kCentralName ? 0 : std::atoi(o->name().c_str() + std::string(kRingPrefix).size());
        // A number out of range or used twice means the set does not fit. points_ is still empty
        // here, so on_create() can build a new set.
        if (index < 0 || index > ring_points || mine[index]) return false;
        mine[index] = o;
        ++found;
    }
    if (found != ring_points + 1) return false;
    for (SceneObject* o : mine) {
        // join_points() makes new springs from the current settings; with the copied ones left in
        // place, each pair would be tied twice.
        for (SpringJoint* j : o->get_components<SpringJoint>()) o->destroy_component(*j);
        points_.push_back({o, o->get_component<RigidBody>(), o->get_component<CircleCollider>()});
    }
    return true;
}

void SoftBody::build_points() {
    SceneObject* parent = object().parent();
    Vec3 centre = transform().position();
    float rotation = transform().rotation();
    float scale = std::abs(transform().lossy_scale().x);
    for (int k = 0; k <= ring_points; ++k) {
        bool central = k == 0;
        // The points become siblings of this object, not children: follow_central_point() moves
        // this object, and children would be dragged along with it.
        SceneObject& o =
            scene().create_object(central ? kCentralName : kRingPrefix + std::to_string(k), parent);
        o.set_layer(object().layer());
        Vec2 at = centre.xy();
        // Ring point 1 lies in the direction of the object's own rotation. With 8 points they are
        // 45 degrees apart, so point 3 is 90 degrees further round.
        if (!central)
            at += rotate({ring_radius * scale, 0}, rotation + float(k - 1) * 360.0f / float(ring_points));
        o.transform().set_position(Vec3{at.x, at.y, centre.z});
        o.transform().set_rotation(rotation);
        auto& body = o.add_component<RigidBody>();
        body.set_mass(central ? centre_mass : point_mass);
        body.set_gravity_scale(gravity_scale_);
        body.set_linear_drag(linear_drag);
        auto& collider = o.add_component<CircleCollider>();
        collider.set_radius(central ? centre_radius : point_radius);
        if (!material.empty()) collider.set_material_name(material);
        // The link back to this body is what adopt_existing_points() later recognises the point
        // by.
        o.add_component<SoftBodyPointRelay>().owner.reset(this);
        points_.push_back({&o, &body, &collider});
    }
}

void SoftBody::join_points() {
    springs_.clear();
    int n = ring_points;
    auto spring = [&](int from, int to, float rest) {
        auto& joint = points_[from].object->add_component<SpringJoint>();
        // The centre stays solid to the ring: a core that a heavy load cannot push the ring through.
        joint.set_enable_collision(to == 0);
        joint.set_connected_body(points_[to].body.get());
        joint.set_anchor({0, 0});
        joint.set_connected_anchor({0, 0});
        joint.set_frequency(frequency);
        joint.set_damping_ratio(damping_ratio);
        float scale = std::abs(transform().lossy_scale().x);
        joint.set_distance(rest * scale);
        // The rest length is kept unscaled, so that apply_scale() can work from it without adding
        // up rounding errors.
        springs_.push_back({&joint, rest});
    };
    float step = 2 * kPi / float(n);
    for (int k = 1; k <= n; ++k) {
        spring(k, 0, ring_radius);
        // Rest lengths are chords of the ring, 2r sin(angle / 2). With 6 points, neighbours are r
        // apart and every second point about 1.73r. The remainder closes the ring: point 6 joins
        // 1, and with the spring after this one, 2.
        spring(k, k % n + 1, 2 * ring_radius * std::sin(step / 2));
        // The point after next keeps the ring from folding.
        spring(k, (k + 1) % n + 1, 2 * ring_radius * std::sin(step));
    }
}

void SoftBody::on_destroy() {
    // Points beside a soft body that is removed on its own go with it.
    if (!object().destroying()) return;
    // When a common parent is destroyed the points may already be on their way out, and those are
    // passed over.
    for (const SoftBodyPoint& p : points_)
        if (p.object && !p.object->destroying()) scene().destroy(*p.object);
}

void SoftBody::on_physics_step() {
    apply_scale();
    follow_central_point();
}

void SoftBody::apply_scale() {
    float scale = std::abs(transform().lossy_scale().x);
    // Springs are touched only when the size has really changed. Mirroring the object does not
    // count, as only the absolute x scale is compared.
    if (std::abs(scale - applied_scale_) < 1e-6f) return;
    applied_scale_ = scale;
    for (const Spring& s : springs_)
        if (s.joint) s.joint->set_distance(s.rest * scale);
}

void SoftBody::follow_central_point() {
    if (points_.empty() || !points_[0].object) return;
    const Transform& centre = points_[0].object->transform();
    Vec3 here = transform().position();
    Vec2 at = centre.position2();
    // Only x, y and the rotation come from the centre point; the object keeps its own depth.
    transform().set_position(Vec3{at.x, at.y, here.z});
    transform().set_rotation(centre.rotation());
}

template <class Fn>
void SoftBody::for_each_listener(Fn fn) {
    for (const auto& c : object().components()) {
        // The cast below is valid only for behaviours. This component is left out because it is
        // the sender.
        if (!c->is_behaviour() || c.get() == this || !c->is_active_and_enabled()) continue;
        fn(static_cast<Behaviour&>(*c));
    }
}

bool SoftBody::is_own_point(const Collider* collider) const {
    for (const SoftBodyPoint& p : points_)
        if (p.collider.get() == collider) return true;
    return false;
}

void SoftBody::forward_trigger_enter(Collider& other) {
    if (is_own_point(&other)) return;
    for_each_listener([&](Behaviour& b) { b.on_trigger_enter(other); });
}

void SoftBody::forward_collision_begin(const Collision& collision) {
    // The springs let the centre collide with the ring, so without this test listeners would be
    // told of the body touching itself.
    if (is_own_point(collision.other_collider)) return;
    for_each_listener([&](Behaviour& b) { b.on_collision_begin(collision); });
}

void SoftBody::forward_collision_stay(const Collision& collision) {
    if (is_own_point(collision.other_collider)) return;
    for_each_listener([&](Behaviour& b) { b.on_collision_stay(collision); });
}

void SoftBody::forward_collision_end(const Collision& collision) {
    if (is_own_point(collision.other_collider)) return;
    for_each_listener([&](Behaviour& b) { b.on_collision_end(collision); });
}

}  // namespace engine
