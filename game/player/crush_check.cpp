/*
 * Sorts a step's contacts into pressing ones and ground ones, then measures the gap between
 * opposing pairs. Every note() of a step must come before crushed(), which empties both lists.
 */
#include "game/player/crush_check.hpp"

#include "engine/physics/collision.hpp"
#include "engine/physics/rigid_body.hpp"

namespace game {

namespace {
// Normals at least this far from each other (120° and more) press from opposite sides.
constexpr float kOpposite = -0.5f;
constexpr float kSquashedFraction = 0.5f;
}  // namespace

void CrushCheck::note(const engine::Collision& collision) {
    const engine::RigidBody* other = collision.other_body;
    std::vector<Touch>* side = nullptr;
    if (!other)
        side = &ground_;
    else if (other->is_kinematic())
        side = &pressing_;
    // A body that is not kinematic presses on nothing here, so its contacts are dropped.
    if (!side) return;
    for (const engine::ContactPoint& contact : collision.contacts)
        side->push_back({contact.point, contact.normal});
}

bool CrushCheck::crushed(float outline_size) {
    bool squeezed = false;
    for (const Touch& press : pressing_)
        for (const Touch& ground : ground_) {
            if (engine::dot(press.normal, ground.normal) > kOpposite) continue;
            // Measured along the ground's normal: a press 0.4 above the ground is under half of an
            // outline of 1 and counts. A press point below the ground gives a negative gap and
            // counts too.
            const float gap = engine::dot(press.point - ground.point, ground.normal);
            squeezed = squeezed || gap < kSquashedFraction * outline_size;
        }
    pressing_.clear();
    ground_.clear();
    return squeezed;
}

}  // namespace game
