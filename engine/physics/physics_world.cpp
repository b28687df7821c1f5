/*
 * Owns the Box2D world of a scene and runs its step: settings flow from components into Box2D, the
 * solver runs, then transforms are written back and contact callbacks delivered. Bodies, colliders
 * and joints are listed by plain pointer, so each must be removed before it dies. Ray and point
 * queries collect fixtures through Box2D callbacks and report colliders, each at most once, after
 * checking layer mask and trigger choice.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/box2d_debug_adapter.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_filter.hpp"
#include "engine/physics/collision_matrix.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/debug_shapes.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/physics_debug_draw.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      contacts_(std::make_unique<ContactTracker>()),
      filter_(std::make_unique<CollisionFilter>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // Box2D keeps bare pointers to the listener and the filter; contacts_ and filter_ own them and
    // must last as long as the world uses them.
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(filter_.get());
    b2BodyDef ground;
    // A default definition gives a static body at the origin, unrotated, so its local points equal
    // world points. Joints with no connected body attach here.
    ground_ = world_->CreateBody(&ground);
    matrix_revision_ = CollisionMatrix::revision();
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return to_vec2(world_->GetGravity());
}

void PhysicsWorld::set_gravity(Vec2 gravity) {
    world_->SetGravity(to_b2(gravity));
    // Box2D does not wake bodies when gravity changes; a sleeping one would stay where it is.
    for (RigidBody* body : bodies_) body->wake_up();
}

template <class T>
static void erase_one(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    // An item that is not listed is ignored.
    if (it != list.end()) list.erase(it);
}

void PhysicsWorld::add_body(RigidBody& body) {
    bodies_.push_back(&body);
}
void PhysicsWorld::remove_body(RigidBody& body) {
    erase_one(bodies_, body);
}
void PhysicsWorld::add_collider(Collider& collider) {
    colliders_.push_back(&collider);
}
void PhysicsWorld::remove_collider(Collider& collider) {
    erase_one(colliders_, collider);
}
void PhysicsWorld::add_joint(Joint& joint) {
    joints_.push_back(&joint);
}
void PhysicsWorld::remove_joint(Joint& joint) {
    erase_one(joints_, joint);
}

void PhysicsWorld::end_contacts_of(Collider& collider) {
    contacts_->end_contacts_of(collider);
}

void PhysicsWorld::refilter(Collider& collider) {
    // Makes Box2D ask the filter again about existing contacts and look for new pairs at the next
    // step.
    for (b2Fixture* f : collider.fixtures()) f->Refilter();
}

void PhysicsWorld::ignore_collision(Collider& a, Collider& b, bool ignore) {
    // An unchanged setting returns early and spares both colliders the refiltering.
    if (filter_->ignored(a, b) == ignore) return;
    filter_->set_ignored(a, b, ignore);
    refilter(a);
    refilter(b);
}

bool PhysicsWorld::is_ignoring_collision(const Collider& a, const Collider& b) const {
    return filter_->ignored(a, b);
}

std::size_t PhysicsWorld::live_contact_count() const {
    return contacts_->live_count();
}

std::vector<Collider*> PhysicsWorld::touching(const Collider& collider) const {
    return contacts_->touching(collider);
}

std::size_t PhysicsWorld::touching_pair_count() const {
    // Fixtures with the same user data count as one: three segments of one collider touching a
    // single box may make three contacts but one pair. Putting the smaller value first makes (a,
    // b) and (b, a) the same key.
    std::set<std::pair<std::uintptr_t, std::uintptr_t>> pairs;
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        const std::uintptr_t a = c->GetFixtureA()->GetUserData().pointer;
        const std::uintptr_t b = c->GetFixtureB()->GetUserData().pointer;
        pairs.insert(a < b ? std::pair{a, b} : std::pair{b, a});
    }
    return pairs.size();
}

// step_count_ rises last, so contact callbacks still see the number of steps finished before this
// one.
void PhysicsWorld::step(double dt) {
    before_step(static_cast<float>(dt));
    world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
    after_step();
    ++step_count_;
}

void PhysicsWorld::before_step(float dt) {
    // Pairs already in contact keep their old filter result until refiltered, so a changed
    // collision matrix is applied to every listed collider once, before the solver runs.
    if (CollisionMatrix::revision() != matrix_revision_) {
        matrix_revision_ = CollisionMatrix::revision();
        for (Collider* c : colliders_) refilter(*c);
    }
    for (RigidBody* body : bodies_) body->before_step(dt);
    // A collider may rebuild itself, which reorders the list: walk a copy.
    collider_walk_.assign(colliders_.begin(), colliders_.end());
    for (Collider* c : collider_walk_) c->before_step();
    // Joints come last because building one reads its bodies' Box2D poses and the objects'
    // transforms.
    for (Joint* joint : joints_) joint->ensure_built();
}

void PhysicsWorld::after_step() {
    // Write every transform first: a body's object may sit under another body's object, whose write
    // changes its revision too.
    for (RigidBody* body : bodies_) body->after_step_write_transform();
    // Records again only once all writes are done. A body whose object has no parent cannot be
    // moved by another body's write, so it is skipped.
    for (RigidBody* body : bodies_)
        if (body->transform().parent()) body->after_step_record_revision();
    // Runs after world_->Step() has returned, when Box2D is unlocked and bodies may be created or
    // destroyed, and after the transforms hold this step's poses.
    contacts_->deliver_step();
}

namespace {

// Finds what a ray crosses, honouring the layer mask and the trigger choice.
class RayCollector : public b2RayCastCallback {
  public:
    RayCollector(LayerMask mask, bool include_triggers, bool all)
        : mask_(mask), triggers_(include_triggers), all_(all) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider& c = collider_of(fixture);
        // Bit n of the mask stands for layer n: a mask of 8 shifted right by 3 leaves 1, so layer
        // 3 is hit and the others are passed.
        if (!((mask_ >> c.object().layer()) & 1u) || (c.is_trigger() && !triggers_))
            return -1;  // pass through
        // A collider with several fixtures may be reported more than once, in no set order; only
        // its nearest crossing is kept.
        auto same = std::find_if(hits_.begin(), hits_.end(), [&](const Hit& h) { return h.collider == &c; });
        if (same == hits_.end())
            hits_.push_back({&c, to_vec2(point), to_vec2(normal), fraction});
        else if (fraction < same->fraction)
            *same = {&c, to_vec2(point), to_vec2(normal), fraction};
        return all_ ? 1.0f : fraction;  // clipping the ray keeps only nearer hits coming
    }

    struct Hit {
        Collider* collider;
        Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits_;

  private:
    LayerMask mask_;
    bool triggers_;
    bool all_;
};

// Box2D's box query finds fixtures by bounding box alone, so TestPoint makes the exact decision.
// Edge and chain shapes have no inside and always fail that test.
class PointCollector : public b2QueryCallback {
  public:
    PointCollector(b2Vec2 point, LayerMask mask, bool include_triggers)
        : point_(point), mask_(mask), triggers_(include_triggers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider& c = collider_of(fixture);
        if (((mask_ >> c.object().layer()) & 1u) && (!c.is_trigger() || triggers_) &&
            fixture->TestPoint(point_) && std::find(found_.begin(), found_.end(), &c) == found_.end())
            found_.push_back(&c);
        // Carries on with the query; false would end it at this fixture.
        return true;
    }

    std::vector<Collider*> found_;

  private:
    b2Vec2 point_;
    LayerMask mask_;
    bool triggers_;
};

RaycastHit make_hit(Collider& c, Vec2 point, Vec2 normal, float distance) {
    return {&c, c.attached_rigid_body(), &c.object(), point, normal, distance};
}

}  // namespace

// Gives one hit per collider, nearest first. Box2D reports no hit on a circle or polygon that the
// ray starts inside.
std::vector<RaycastHit> PhysicsWorld::raycast_all(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                  bool include_triggers) {
    std::vector<RaycastHit> out;
    Vec2 unit = direction.normalized();
    // Box2D asserts on a ray of zero length, so this becomes a point query whose hits have
    // distance 0 and a zero normal.
    if (unit == Vec2{} || distance <= 0) {
        for (Collider* c : overlap_point_all(origin, mask, include_triggers))
            out.push_back(make_hit(*c, origin, {}, 0));
        return out;
    }
    // Capped before use, so the end point and the hit distances below are based on the same
    // length.
    distance = std::min(distance, kUnlimited);
    RayCollector collector(mask, include_triggers, true);
    world_->RayCast(&collector, to_b2(origin), to_b2(origin + unit * distance));
    // Fractions are of the whole ray: 0.25 on a ray of 8 units is a distance of 2.
    for (const auto& h : collector.hits_)
        out.push_back(make_hit(*h.collider, h.point, h.normal, h.fraction * distance));
    // Hits at equal distance keep the order in which Box2D reported them.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                bool include_triggers) {
    Vec2 unit = direction.normalized();
    if (unit == Vec2{} || distance <= 0) {
        // Without a usable ray, the oldest collider at the origin is the hit.
        Collider* c = overlap_point(origin, mask, include_triggers);
        if (!c) return std::nullopt;
        return make_hit(*c, origin, {}, 0);
    }
    distance = std::min(distance, kUnlimited);
    RayCollector collector(mask, include_triggers, false);
    world_->RayCast(&collector, to_b2(origin), to_b2(origin + unit * distance));
    if (collector.hits_.empty()) return std::nullopt;
    // Fixtures arrive in tree order, so hits_ may still hold farther ones recorded before a nearer
    // hit clipped the ray.
    auto nearest = std::min_element(collector.hits_.begin(), collector.hits_.end(),
                                    [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    return make_hit(*nearest->collider, nearest->point, nearest->normal, nearest->fraction * distance);
}

std::vector<Collider*> PhysicsWorld::overlap_point_all(Vec2 point, LayerMask mask, bool include_triggers) {
    PointCollector collector(to_b2(point), mask, include_triggers);
    // The small margin only widens the search for candidates; the collector still tests the point
    // itself.
    b2AABB box;
    box.lowerBound = to_b2(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = to_b2(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&collector, box);
    // The oldest collider first, whatever the broad phase's order.
    std::sort(collector.found_.begin(), collector.found_.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return collector.found_;
}

Collider* PhysicsWorld::overlap_point(Vec2 point, LayerMask mask, bool include_triggers) {
    auto all = overlap_point_all(point, mask, include_triggers);
    return all.empty() ? nullptr : all.front();
}

void PhysicsWorld::debug_draw(PhysicsDebugDraw& out) {
    draw_debug_shapes(*world_, out);
    // Box2D draws the joints; the shapes are ours, since its own picture does not tell triggers apart.
    Box2dDebugAdapter adapter(out, PhysicsDebugColors::joint);
    adapter.SetFlags(b2Draw::e_jointBit);
    world_->SetDebugDraw(&adapter);
    world_->DebugDraw();
    // The adapter is local to this call, so the world must not keep its address.
    world_->SetDebugDraw(nullptr);
    contacts_->draw(out);
}

}  // namespace engine
