/*
 * Groups Box2D contacts by collider pair and turns their changes into callbacks. BeginContact()
 * and EndContact() only edit a pair's contact list, and PostSolve() notes the impacts of new
 * contacts. deliver_step() then compares each list with the pair's reported flag to pick begin,
 * stay or end. end_contacts_of() can run at other times, even from inside a callback, and sends
 * its ends at once. Both go through deliver(), which tells the side with the lower serial first.
 */
#include "engine/physics/contact_tracker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_filter.hpp"
#include "engine/physics/physics_debug_draw.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

ContactTracker::Key ContactTracker::key_of(const Collider& a, const Collider& b) {
    return a.serial() < b.serial() ? Key{a.serial(), b.serial()} : Key{b.serial(), a.serial()};
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider& a = collider_of(contact->GetFixtureA());
    Collider& b = collider_of(contact->GetFixtureB());
    // Creates the pair on its first contact; later contacts of the same two colliders only join
    // the list. Whether it is a trigger pair is settled here and kept until the pair is erased.
    Pair& pair = pairs_[key_of(a, b)];
    if (!pair.first) {
        bool a_first = a.serial() < b.serial();
        pair.first = a_first ? &a : &b;
        pair.second = a_first ? &b : &a;
        pair.first_ref.reset(pair.first);
        pair.second_ref.reset(pair.second);
        pair.trigger = a.is_trigger() || b.is_trigger();
    }
    pair.contacts.push_back(contact);
    // Impact impulses matter only to someone who will hear the begin.
    if (a.has_listeners() || b.has_listeners()) fresh_.push_back({contact, {}, {}});
}

// Can run more than once per contact in a step, so the largest value per point is kept: impulses
// of 4 and then 1.5 leave 4. Tangent impulses are kept as magnitudes, without their sign.
void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (fresh_.empty()) return;
    for (FreshImpulse& f : fresh_) {
        if (f.contact != contact) continue;
        for (int i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i) {
            f.normal[i] = std::max(f.normal[i], impulse->normalImpulses[i]);
            f.tangent[i] = std::max(f.tangent[i], std::abs(impulse->tangentImpulses[i]));
        }
        return;
    }
}

const ContactTracker::FreshImpulse* ContactTracker::fresh_impulse(const b2Contact* contact) const {
    for (const FreshImpulse& f : fresh_)
        if (f.contact == contact) return &f;
    return nullptr;
}

// Takes out one contact and leaves the pair in the map even when its list becomes empty;
// deliver_step() sends the end. A collider touching with three chain edges has three contacts, and
// the pair parts only when the third is gone.
void ContactTracker::EndContact(b2Contact* contact) {
    auto it = pairs_.find(key_of(collider_of(contact->GetFixtureA()), collider_of(contact->GetFixtureB())));
    if (it == pairs_.end()) return;
    auto& list = it->second.contacts;
    list.erase(std::remove(list.begin(), list.end(), contact), list.end());
    // The contact may be destroyed right after this call, so its pointer must not stay in fresh_
    // either.
    fresh_.erase(std::remove_if(fresh_.begin(), fresh_.end(),
                                [contact](const FreshImpulse& f) { return f.contact == contact; }),
                 fresh_.end());
}

void ContactTracker::deliver_step() {
    // One walk over the pairs. While callbacks run, pairs they end are only marked gone, so the
    // walk stays valid; they are erased after it.
    delivering_ = true;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.gone) {
            ++it;
            continue;
        }
        // An empty list means the colliders have parted. A pair that began and ended within one
        // step was not reported and goes silently. One that lost its last contact but gained
        // another before this walk is not empty and counts as stay.
        if (pair.contacts.empty()) {
            // Moved out of the map before any callback, so an end_contacts_of() called from one
            // cannot find the pair and send a second end.
            Pair ended = std::move(pair);
            it = pairs_.erase(it);
            if (ended.reported && ended.first_ref && ended.second_ref) deliver(ended, Phase::end);
            continue;
        }
        Phase phase = pair.reported ? Phase::stay : Phase::begin;
        // Set before delivery, so a callback that ends the pair gets its end sent, and set even
        // when nobody listens, because touching() and live_count() go by it.
        pair.reported = true;
        if (anyone_listens(pair)) deliver(pair, phase);
        ++it;
    }
    delivering_ = false;
    if (gone_count_ > 0) {
        std::erase_if(pairs_, [](const auto& kv) { return kv.second.gone; });
        gone_count_ = 0;
    }
    fresh_.clear();
}

// Works in two passes: first every pair of the collider is erased or marked gone, then the ends go
// out from copies. A callback that calls this again, or changes pairs_, therefore disturbs neither
// loop. Pairs whose begin was not yet delivered vanish without an end.
void ContactTracker::end_contacts_of(const Collider& collider) {
    std::vector<Pair> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.gone || (pair.first != &collider && pair.second != &collider)) {
            ++it;
            continue;
        }
        if (pair.reported) ended.push_back(pair);
        if (delivering_) {
            pair.gone = true;
            ++gone_count_;
            ++it;
        } else {
            it = pairs_.erase(it);
        }
    }
    for (Pair& pair : ended)
        if (pair.first_ref && pair.second_ref) deliver(pair, Phase::end);
}

std::size_t ContactTracker::live_count() const {
    return std::count_if(pairs_.begin(), pairs_.end(),
                         [](const auto& kv) { return kv.second.reported && !kv.second.gone; });
}

// A pair counts from the delivery of its begin, so a contact made in the step shows up only once
// deliver_step() has reached it.
std::vector<Collider*> ContactTracker::touching(const Collider& collider) const {
    std::vector<Collider*> out;
    for (const auto& [key, pair] : pairs_) {
        if (!pair.reported || pair.gone) continue;
        if (pair.first == &collider) out.push_back(pair.second);
        if (pair.second == &collider) out.push_back(pair.first);
    }
    return out;
}

// Behaviours on the collider's object and, when another object, on its body's object; only those
// running (active, enabled, set up).
static std::vector<Ref<Behaviour>> listeners_of(const Collider& collider) {
    std::vector<Ref<Behaviour>> out;
    auto collect = [&out](const SceneObject& object) {
        for (const auto& c : object.components())
            if (c->is_behaviour() && c->created() && c->first_active_done() && c->is_active_and_enabled())
                out.emplace_back(static_cast<Behaviour*>(c.get()));
    };
    collect(collider.object());
    // Without the object comparison, a behaviour sitting beside both the collider and its body
    // would be called twice.
    if (RigidBody* body = collider.attached_rigid_body(); body && &body->object() != &collider.object())
        collect(body->object());
    return out;
}

bool ContactTracker::anyone_listens(const Pair& pair) {
    return pair.first->has_listeners() || pair.second->has_listeners();
}

void ContactTracker::deliver(Pair& pair, Phase phase) const {
    // Reads the raw collider pointers, so callers must know that both colliders still exist.
    if (!anyone_listens(pair)) return;
    // An end goes only to a side that heard the begin.
    bool first_hears = phase != Phase::end || pair.first_told;
    bool second_hears = phase != Phase::end || pair.second_told;
    // Everything is read before the first callback: callbacks may destroy shapes and with them the
    // Box2D contacts, or end this very pair.
    std::vector<Ref<Behaviour>> first_listeners, second_listeners;
    if (first_hears) first_listeners = listeners_of(*pair.first);
    if (second_hears) second_listeners = listeners_of(*pair.second);
    if (first_listeners.empty() && second_listeners.empty()) return;
    Ref<Collider> first = pair.first_ref, second = pair.second_ref;
    Collision first_side, second_side;
    if (!pair.trigger) {
        bool with_contacts = phase != Phase::end;
        if (!first_listeners.empty())
            first_side = make_collision(pair, *pair.first, *pair.second, with_contacts);
        if (!second_listeners.empty())
            second_side = make_collision(pair, *pair.second, *pair.first, with_contacts);
    }
    // Each listener is checked again before its call: earlier callbacks may have destroyed it.
    auto tell = [&](const std::vector<Ref<Behaviour>>& listeners, const Ref<Collider>& own,
                    const Ref<Collider>& other, const Collision& collision) {
        for (const auto& ref : listeners) {
            if (!ref || !own || !other) continue;
            if (pair.trigger)
                notify(*ref, *other, phase);
            else
                notify(*ref, collision, phase);
        }
    };
    // Marked before the calls, because a callback may end the pair at once. If a first-side
    // listener disables its collider in begin, end_contacts_of() copies the pair with first_told
    // true and second_told false: the first side hears the end, and the second side hears neither
    // begin nor end.
    if (phase == Phase::begin) pair.first_told = true;
    tell(first_listeners, first, second, first_side);
    // A first-side callback that ended the pair (disabling a collider) ended it for the second side
    // before it began: it hears nothing.
    if (phase != Phase::end && pair.gone) return;
    if (phase == Phase::begin) pair.second_told = true;
    tell(second_listeners, second, first, second_side);
}

void ContactTracker::notify(Behaviour& listener, Collider& other, Phase phase) {
    switch (phase) {
        case Phase::begin:
            listener.on_trigger_enter(other);
            break;
        case Phase::stay:
            listener.on_trigger_stay(other);
            break;
        case Phase::end:
            listener.on_trigger_exit(other);
            break;
    }
}

void ContactTracker::notify(Behaviour& listener, const Collision& collision, Phase phase) {
    switch (phase) {
        case Phase::begin:
            listener.on_collision_begin(collision);
            break;
        case Phase::stay:
            listener.on_collision_stay(collision);
            break;
        case Phase::end:
            listener.on_collision_end(collision);
            break;
    }
}

// Linear velocity plus the spin's share at the point: at 2 rad/s, a point 1 m to the right of the
// centre of mass gains (0, 2). A missing body counts as standing still.
b2Vec2 ContactTracker::pre_step_velocity_at(const RigidBody* body, const b2Vec2& point) {
    if (!body || !body->b2_body()) return b2Vec2_zero;
    b2Vec2 r = point - body->b2_body()->GetWorldCenter();
    return to_b2(body->pre_step_velocity()) + b2Cross(body->pre_step_angular_velocity_radians(), r);
}

Collision ContactTracker::make_collision(const Pair& pair, Collider& own, Collider& other,
                                         bool with_contacts) const {
    Collision c;
    c.own_collider = &own;
    c.other_collider = &other;
    c.own_body = own.attached_rigid_body();
    c.other_body = other.attached_rigid_body();
    if (!with_contacts) return c;
    // Points of all the pair's contacts go into one list, so a collider resting on two chain edges
    // reports the points of both.
    for (b2Contact* contact : pair.contacts) {
        const b2Manifold* manifold = contact->GetManifold();
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        // Box2D's normal points from fixture A to fixture B; ours from the other towards the own one.
        bool own_is_a = &collider_of(contact->GetFixtureA()) == &own;
        b2Vec2 normal = own_is_a ? -world.normal : world.normal;
        const FreshImpulse* fresh = fresh_impulse(contact);
        for (int i = 0; i < manifold->pointCount; ++i) {
            ContactPoint p;
            p.point = to_vec2(world.points[i]);
            p.normal = to_vec2(normal);
            // Seen from the own side: a body falling at 5 m/s onto a static floor reads (0, -5),
            // while the floor's own collision reads (0, 5).
            p.relative_velocity = to_vec2(pre_step_velocity_at(c.own_body, world.points[i]) -
                                          pre_step_velocity_at(c.other_body, world.points[i]));
            p.normal_impulse = manifold->points[i].normalImpulse;
            p.tangent_impulse = manifold->points[i].tangentImpulse;
            if (fresh) {
                // The manifold holds the latest solve only, so the larger of it and the noted
                // impact is reported. Tangents compare by magnitude; the manifold's sign survives
                // only when its value is kept.
                p.normal_impulse = std::max(p.normal_impulse, fresh->normal[i]);
                if (std::abs(p.tangent_impulse) < fresh->tangent[i]) p.tangent_impulse = fresh->tangent[i];
            }
            p.separation = world.separations[i];
            c.contacts.push_back(p);
        }
    }
    if (!c.contacts.empty()) c.relative_velocity = c.contacts.front().relative_velocity;
    return c;
}

void ContactTracker::draw(PhysicsDebugDraw& out) const {
    const Color point_color = PhysicsDebugColors::contact_point;
    const Color normal_color = PhysicsDebugColors::contact_normal;
    for (const auto& [key, pair] : pairs_) {
        if (pair.trigger) continue;
        for (b2Contact* contact : pair.contacts) {
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
                Vec2 p = to_vec2(world.points[i]);
                out.draw_point(p, 4.0f, point_color);
                // Drawn in Box2D's direction, from fixture A to fixture B, and not turned towards
                // either collider as in make_collision().
                out.draw_segment(p, p + to_vec2(world.normal) * 0.3f, normal_color);
            }
        }
    }
}

}  // namespace engine
