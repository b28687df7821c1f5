#include "game/player/ground_carry.hpp"

#include "engine/physics/collision.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/softbody/soft_body.hpp"

namespace game {

namespace {
// A contact normal at least this much along `up` is ground under the blob (about 60° either way).
constexpr float kStandingNormal = 0.5f;
}  // namespace

void GroundCarry::note(const engine::Collision& collision, engine::Vec2 up) {
    engine::RigidBody* other = collision.other_body;
    if (!other || !other->is_kinematic()) return;
    bool standing = false;
    for (const engine::ContactPoint& contact : collision.contacts)
        standing = standing || engine::dot(contact.normal, up) >= kStandingNormal;
    if (!standing) return;
    for (Candidate& c : candidates_)
        if (c.body.get() == other) {
            ++c.contacts;
            return;
        }
    candidates_.push_back({engine::Ref<engine::RigidBody>(other), 1});
}

engine::RigidBody* GroundCarry::platform_under_blob() const {
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates_)
        if (c.body && (!best || c.contacts > best->contacts)) best = &c;
    return best ? best->body.get() : nullptr;
}

void GroundCarry::carry(engine::SoftBody& body, float dt) {
    engine::RigidBody* platform = platform_under_blob();
    candidates_.clear();
    engine::RigidBody* centre = body.central_body();
    if (!centre) return;
    if (!platform) {
        carried_ = carried_ / (1 + dt * centre->linear_drag());
        return;
    }
    // A fresh landing on another platform starts from its own speed; back on the same one after a hop,
    // the blob still has part of it.
    if (platform != carrier_.get()) carried_ = {};
    carrier_.reset(platform);
    const engine::Vec2 speed = platform->coming_velocity_at(centre->position(), dt);
    if (speed == engine::Vec2{} && carried_ == engine::Vec2{}) return;
    for (const engine::SoftBodyPoint& point : body.points()) {
        engine::RigidBody* b = point.body.get();
        if (!b) continue;
        // The drag of the step divides the velocity by 1 + dt x drag: adding the platform's share back
        // first leaves only the blob's own motion slowed.
        b->set_velocity(b->velocity() + (speed - carried_) + speed * (dt * b->linear_drag()));
    }
    carried_ = speed;
}

}  // namespace game
