#pragma once
// The moving platform under the blob carries it. The blob's outline points are free-turning circles,
// most of them slippery, under a linear drag that pulls towards standing still in the world: friction
// alone leaves the blob behind a platform that moves sideways (6 units behind after 6 units of travel).
// So while the blob stands on a kinematic body, the controller moves its frame with that body: before
// every step the whole soft body takes on the change of the platform's velocity (at the blob's centre,
// as the coming step moves the platform), and the drag acts on the blob's own motion relative to it.
// On the platform the blob then rolls, steers and jumps as on still ground; on still ground (and on a
// kinematic body standing still) nothing is added at all.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
struct Collision;
class RigidBody;
class SoftBody;
}  // namespace engine

namespace game {

class GroundCarry {
  public:
    // A contact one of the blob's points heard in the last step; `up` points away from the ground the
    // blob stands on (against its gravity). Only kinematic bodies under the blob carry it.
    void note(const engine::Collision& collision, engine::Vec2 up);
    // Before the step of `dt`: carries the body along with the platform it stands on, then forgets the
    // contacts noted.
    void carry(engine::SoftBody& body, float dt);
    // The platform velocity the blob is moving with (zero on still ground and once it has flown off).
    engine::Vec2 velocity() const { return carried_; }

  private:
    struct Candidate {
        engine::Ref<engine::RigidBody> body;
        int contacts = 0;
    };
    engine::RigidBody* platform_under_blob() const;

    std::vector<Candidate> candidates_;
    // The body that carried the blob last, and the part of the blob's velocity that came from it: in
    // the air that part fades with the drag, so landing back on the same platform adds only the
    // difference.
    engine::Ref<engine::RigidBody> carrier_;
    engine::Vec2 carried_;
};

}  // namespace game
