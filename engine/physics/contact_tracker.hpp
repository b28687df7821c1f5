#pragma once
// Box2D's contact listener for one world. During the step it only notes which Box2D contacts touch,
// per pair of colliders; after the step it turns the changes into begin/stay/end (enter/stay/exit)
// callbacks. One pair of colliders is one collision however many chain edges or shapes touch.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/ref.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class Behaviour;
class Collider;
class PhysicsDebugDraw;
class RigidBody;

class ContactTracker : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // Only for contacts that began in this step: an impact solved in Box2D's continuous phase leaves
    // its impulse nowhere else.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // After each world step.
    void deliver_step();
    // The collider leaves the world: ends of its delivered contacts go out now.
    void end_contacts_of(const Collider& collider);
    std::size_t live_count() const;
    std::vector<Collider*> touching(const Collider& collider) const;
    void draw(PhysicsDebugDraw& out) const;

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Collider* first = nullptr;  // the lower serial
        Collider* second = nullptr;
        Ref<Collider> first_ref, second_ref;
        bool trigger = false;
        bool reported = false;                         // begin delivered, end not yet
        bool gone = false;                             // ended while callbacks ran; erased after them
        bool first_told = false, second_told = false;  // each side heard the begin
        std::vector<b2Contact*> contacts;
    };
    enum class Phase { begin, stay, end };
    static void notify(Behaviour& listener, Collider& other, Phase phase);
    static void notify(Behaviour& listener, const Collision& collision, Phase phase);

    static Key key_of(const Collider& a, const Collider& b);
    static bool anyone_listens(const Pair& pair);
    void deliver(Pair& pair, Phase phase) const;
    Collision make_collision(const Pair& pair, Collider& own, Collider& other, bool with_contacts) const;
    // Velocity of a body's material point before the step's solve.
    static b2Vec2 pre_step_velocity_at(const RigidBody* body, const b2Vec2& point);

    struct FreshImpulse {
        b2Contact* contact;
        float normal[b2_maxManifoldPoints];
        float tangent[b2_maxManifoldPoints];
    };
    const FreshImpulse* fresh_impulse(const b2Contact* contact) const;

    std::map<Key, Pair> pairs_;
    std::vector<FreshImpulse> fresh_;
    // While the step's callbacks run, pairs are only marked gone, so the walk over them stays valid.
    bool delivering_ = false;
    std::size_t gone_count_ = 0;
};

}  // namespace engine
