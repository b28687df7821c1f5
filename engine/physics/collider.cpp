/*
 * Creates, refits and removes the Box2D fixtures that stand for one collider. build picks the
 * nearest rigid body above, or makes a static body of its own, and turns local_shapes into
 * fixtures by way of shapes_in_host_frame and create_fixtures; release takes them away again.
 * While built_ is true, either host_ or static_body_ is set, not both. The other built_ fields
 * record what the fixtures were made from, and before_step compares them with the object. Geometry
 * changes try update_fixtures_in_place first, which keeps contacts, and fall back to rebuild.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/convex_pieces.hpp"
#include "engine/physics/physics_materials.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

// Geometry ready for Box2D: in the frame of the body that holds it.
struct Collider::BuiltShape {
    LocalShape::Kind kind = LocalShape::Kind::circle;
    // Circle: its centre; segment: its two ends; polygon: the corners of one convex piece.
    std::vector<b2Vec2> points;
    float radius = 0;
    bool loop = false;
};

TypeInfo Collider::describe() {
    return engine::describe<Collider>("Collider")
        .field("offset", &Collider::offset_)
        .field("trigger", &Collider::trigger_)
        .field("density", &Collider::density_)
        .property("material", &Collider::material_name, &Collider::set_material_name);
}

void Collider::on_create() {
    world_ = &PhysicsWorld::of(scene());
    // Drawn here and not in build, so that rebuilding does not change the order of contact pairs.
    serial_ = world_->next_serial();
}

void Collider::on_enable() {
    build();
}
void Collider::on_disable() {
    release(true);
}
// A whole scene going away tells nobody: only a destroyed object or component ends its contacts.
void Collider::on_destroy() {
    release(destroying() || object().destroying());
}

std::shared_ptr<const PhysicsMaterial> Collider::shared_material() const {
    if (material_) return material_;
    if (host_ && host_->shared_material()) return host_->shared_material();
    return PhysicsMaterials::default_material();
}

void Collider::set_shared_material(std::shared_ptr<const PhysicsMaterial> material) {
    material_ = std::move(material);
    refresh_material();
}

std::string Collider::material_name() const {
    return material_ ? material_->name : std::string();
}

void Collider::set_material_name(std::string name) {
    set_shared_material(PhysicsMaterials::find_named_in_data(name));
}

void Collider::refresh_material() {
    // Outside the world there is nothing to refresh: create_fixtures reads the material when it
    // builds.
    if (!built_) return;
    auto material = shared_material();
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material->friction);
        f->SetRestitution(material->bounciness);
    }
    // Box2D mixes friction when a contact starts: ongoing contacts take the new values now.
    for (b2ContactEdge* edge = host_b2_body()->GetContactList(); edge; edge = edge->next) {
        b2Contact* c = edge->contact;
        // The list belongs to the whole body, so contacts of its other colliders are passed over.
        if (&collider_of(c->GetFixtureA()) == this || &collider_of(c->GetFixtureB()) == this) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

void Collider::set_trigger(bool trigger) {
    // Setting the same value again must not end any contacts.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // Collisions become overlaps or back: what was touching ends as the old kind.
    if (built_) {
        release(true);
        build();
    }
}

void Collider::set_offset(Vec2 offset) {
    offset_ = offset;
    geometry_changed();
}

void Collider::set_density(float density) {
    density_ = density;
    if (!built_) return;
    // SetDensity alone leaves the body's mass as it was, hence the refresh. A static collider has
    // no mass to bring up to date.
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    if (host_) host_->refresh_mass();
}

void Collider::geometry_changed() {
    // While out of the world nothing needs doing, since build reads the geometry afresh.
    if (built_ && !update_fixtures_in_place()) rebuild();
}

bool Collider::overlaps_point(Vec2 world_point) const {
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(to_b2(world_point)); });
}

b2Body* Collider::host_b2_body() const {
    return host_ ? host_->b2_body() : static_body_;
}

RigidBody* Collider::find_host() const {
    // Starts at the collider's own object, so a body there wins over an ancestor's. A RigidBody
    // that has no Box2D body at the moment is passed over and the search goes on upwards.
    for (SceneObject* o = &object(); o; o = o->parent()) {
        RigidBody* body = o->get_component<RigidBody>();
        if (body && body->b2_body()) return body;
    }
    return nullptr;
}

const Transform& Collider::host_transform() const {
    return host_ ? host_->transform() : transform();
}

unsigned Collider::relative_revision() const {
    // On the body's own object nothing can move between the two.
    if (host_ && &host_->object() == &object()) return 0;
    // Used only to see whether the placement under the body changed. It is compared for equality,
    // so unsigned wrap-around does no harm; without a host both transforms are the same and it is
    // 0.
    return transform().revision() - host_transform().revision();
}

void Collider::refresh_listeners() {
    auto any_running = [](const SceneObject& o) {
        for (const auto& c : o.components())
            if (c->is_behaviour() && c->is_active_and_enabled()) return true;
        return false;
    };
    // A snapshot, taken by build and before_step: a behaviour enabled in between counts from the
    // next of these calls.
    has_listeners_ =
        any_running(object()) || (host_ && &host_->object() != &object() && any_running(host_->object()));
}

void Collider::rebuild() {
    // No contact ends are delivered, because the shapes are about to come back.
    release(false);
    build();
}

void Collider::rehome() {
    if (built_ && find_host() != host_) rebuild();
}

void Collider::build() {
    // Does nothing before on_create has set world_, when already built, or while disabled, so
    // callers need not check.
    if (!world_ || built_ || !is_active_and_enabled()) return;
    host_ = find_host();
    if (!host_) {
        // The static body takes the object's position and rotation only. Box2D bodies have no
        // scale, so that goes into the shapes.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = to_b2(transform().position2());
        def.angle = transform().rotation() * kDegToRad;
        static_body_ = world_->b2().CreateBody(&def);
        static_revision_ = transform().revision();
    }
    // host_ or static_body_ must be settled by now: the shapes are expressed in that body's frame
    // and attached to it. relative_revision below reads host_ as well.
    create_fixtures(shapes_in_host_frame());
    built_ = true;
    built_layer_ = object().layer();
    built_scale_ = transform().lossy_scale();
    built_relative_revision_ = relative_revision();
    world_->add_collider(*this);
    // Comes after the fixtures are attached, so that the mass can take them in.
    if (host_) host_->refresh_mass();
    refresh_listeners();
}

void Collider::release(bool deliver_ends) {
    if (!built_) return;
    b2Body* body = host_b2_body();
    // Removed one by one, since a host body may carry fixtures of other colliders too. A static
    // body is this collider's own and is destroyed whole.
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
    if (static_body_) world_->b2().DestroyBody(static_body_);
    static_body_ = nullptr;
    // Remembered so that the body's mass can be refreshed after its fixtures are gone and host_ is
    // cleared.
    RigidBody* old_host = host_;
    host_ = nullptr;
    built_ = false;
    world_->remove_collider(*this);
    if (old_host) old_host->refresh_mass();
    // Last: the callbacks may do anything, including building this collider again.
    if (deliver_ends) world_->end_contacts_of(*this);
}

// Box2D merges polygon corners closer than half its linear slop and refuses what is left below three.
static bool polygon_survives_welding(const std::vector<b2Vec2>& corners) {
    // Half the slop, squared, because squared distances are compared: (0.5 * slop)^2 = 0.25 *
    // slop^2.
    constexpr float kWeld = 0.25f * b2_linearSlop * b2_linearSlop;
    std::vector<b2Vec2> kept;
    // Each corner is compared with all kept ones, not just its neighbour, as Box2D does.
    for (const b2Vec2& p : corners)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < kWeld; }))
            kept.push_back(p);
    return kept.size() >= 3;
}

std::vector<Collider::BuiltShape> Collider::shapes_in_host_frame() const {
    const Transform& t = transform();
    const Transform& frame = host_ ? host_->transform() : t;
    Vec2 frame_position = frame.position2();
    float frame_rotation = frame.rotation();
    Vec2 scale = t.lossy_scale();
    // A circle cannot be stretched into an ellipse, so the larger factor counts: scale (2, -3)
    // turns radius 0.5 into 1.5.
    float radius_scale = std::max(std::abs(scale.x), std::abs(scale.y));
    // Two negative factors amount to a half turn; only a single one mirrors.
    bool mirrored = scale.x * scale.y < 0;
    // Goes through world space: the object's full transform first, then back by the body's
    // position and rotation. With the body at (3, 0) turned 90 degrees, world point (3, 2) becomes
    // (2, 0). The body's scale is not undone, so lengths stay in world units.
    auto to_frame = [&](Vec2 local) {
        return to_b2(rotate(t.transform_point(local) - frame_position, -frame_rotation));
    };

    // Shapes that shrink to nothing are left out, so this may end up empty; the collider then
    // still counts as built, with no fixtures.
    std::vector<BuiltShape> out;
    for (const LocalShape& shape : local_shapes()) {
        switch (shape.kind) {
            case LocalShape::Kind::circle:
                if (shape.radius * radius_scale > 0)
                    out.push_back(
                        {shape.kind, {to_frame(shape.points.front())}, shape.radius * radius_scale, false});
                break;
            case LocalShape::Kind::polygon: {
                std::vector<Vec2> corners;
                for (Vec2 p : shape.points) corners.push_back(to_vec2(to_frame(p)));
                // Box2D polygons must be convex, so one outline can become several pieces, each a
                // fixture of its own.
                for (const auto& piece : convex_pieces(corners)) {
                    BuiltShape built{shape.kind, {}, 0, false};
                    for (Vec2 p : piece) built.points.push_back(to_b2(p));
                    if (polygon_survives_welding(built.points)) out.push_back(std::move(built));
                }
                break;
            }
            case LocalShape::Kind::chain: {
                BuiltShape built{shape.kind, {}, 0, shape.loop};
                for (Vec2 p : shape.points) {
                    b2Vec2 v = to_frame(p);
                    // Box2D refuses vertices closer than its linear slop.
                    if (built.points.empty() ||
                        b2DistanceSquared(built.points.back(), v) > b2_linearSlop * b2_linearSlop)
                        built.points.push_back(v);
                }
                // A loop closes itself, so a last vertex lying on the first would leave an edge
                // too short for Box2D.
                if (built.loop && built.points.size() > 1 &&
                    b2DistanceSquared(built.points.front(), built.points.back()) <=
                        b2_linearSlop * b2_linearSlop)
                    built.points.pop_back();
                // Mirroring turns the solid side of a one-sided chain around: keep it where it was.
                if (mirrored) std::reverse(built.points.begin(), built.points.end());
                // Counted after close vertices were dropped: Box2D needs three for a loop and two
                // for an open chain.
                if (built.points.size() >= (built.loop ? 3u : 2u)) out.push_back(std::move(built));
                break;
            }
            case LocalShape::Kind::segment: {
                b2Vec2 a = to_frame(shape.points[0]), b = to_frame(shape.points[1]);
                if (b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop)
                    out.push_back({shape.kind, {a, b}, 0, false});
                break;
            }
        }
    }
    return out;
}

void Collider::create_fixtures(const std::vector<BuiltShape>& shapes) {
    b2Body* body = host_b2_body();
    auto material = shared_material();
    for (const BuiltShape& shape : shapes) {
        b2FixtureDef def;
        def.density = density_;
        def.friction = material->friction;
        def.restitution = material->bounciness;
        def.isSensor = trigger_;
        // This is what collider_of reads back to get from a fixture to its collider.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        // CreateFixture copies the shape, so these locals only have to live to the end of the
        // pass.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2ChainShape chain;
        b2EdgeShape edge;
        switch (shape.kind) {
            case LocalShape::Kind::circle:
                circle.m_p = shape.points.front();
                circle.m_radius = shape.radius;
                def.shape = &circle;
                break;
            case LocalShape::Kind::polygon:
                polygon.Set(shape.points.data(), static_cast<int32>(shape.points.size()));
                def.shape = &polygon;
                break;
            case LocalShape::Kind::chain: {
                const auto& p = shape.points;
                int32 n = static_cast<int32>(p.size());
                // CreateChain wants a neighbour beyond each end. Mirroring the last edge outwards
                // gives it: for p[0] = (0, 0) and p[1] = (1, 0) the one before the start is (-1,
                // 0).
                if (shape.loop)
                    chain.CreateLoop(p.data(), n);
                else  // the ends continue straight on
                    chain.CreateChain(p.data(), n, p[0] + (p[0] - p[1]), p[n - 1] + (p[n - 1] - p[n - 2]));
                def.shape = &chain;
                break;
            }
            case LocalShape::Kind::segment:
                // Unlike a chain, which collides on one side, this edge stops bodies from both.
                edge.SetTwoSided(shape.points[0], shape.points[1]);
                def.shape = &edge;
                break;
        }
        // Stored in the order of the shapes; update_fixtures_in_place pairs the two by index.
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

// Makes every check before it changes anything, so when it returns false the fixtures are still as
// they were and the caller can rebuild.
bool Collider::update_fixtures_in_place() {
    if (find_host() != host_) return false;
    std::vector<BuiltShape> shapes = shapes_in_host_frame();
    if (shapes.size() != fixtures_.size()) return false;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        b2Shape::Type type = fixtures_[i]->GetType();
        // Only circles and polygons are rewritten in place; a chain or segment leads to a rebuild.
        bool same = (shapes[i].kind == LocalShape::Kind::circle && type == b2Shape::e_circle) ||
                    (shapes[i].kind == LocalShape::Kind::polygon && type == b2Shape::e_polygon);
        if (!same) return false;
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].kind == LocalShape::Kind::circle) {
            auto* circle = static_cast<b2CircleShape*>(fixtures_[i]->GetShape());
            circle->m_p = shapes[i].points.front();
            circle->m_radius = shapes[i].radius;
        } else {
            static_cast<b2PolygonShape*>(fixtures_[i]->GetShape())
                ->Set(shapes[i].points.data(), static_cast<int32>(shapes[i].points.size()));
        }
    }
    built_scale_ = transform().lossy_scale();
    built_relative_revision_ = relative_revision();
    // A new size means a new area, and with it a new mass at the same density.
    if (host_) host_->refresh_mass();
    // Setting the same pose refreshes the shapes' bounds in the broad phase; contacts carry on.
    b2Body* body = host_b2_body();
    body->SetTransform(body->GetPosition(), body->GetAngle());
    return true;
}

void Collider::before_step() {
    if (!built_) return;
    refresh_listeners();
    if (object().layer() != built_layer_) {
        built_layer_ = object().layer();
        world_->refilter(*this);
    }
    // On the body's own object the relative revision stays 0, so there only a change of scale
    // counts.
    if (transform().lossy_scale() != built_scale_ || relative_revision() != built_relative_revision_) {
        if (!update_fixtures_in_place()) {
            rebuild();
            // The rebuild has just placed any static body and recorded its revision, so the check
            // below has nothing left to do.
            return;
        }
    }
    // Shapes are stored relative to the static body, so moving or turning the object only means
    // moving that body; the fixtures stay as they are.
    if (static_body_ && transform().revision() != static_revision_) {
        static_body_->SetTransform(to_b2(transform().position2()), transform().rotation() * kDegToRad);
        static_revision_ = transform().revision();
    }
}

}  // namespace engine
