#pragma once
// Inside the joints only: the part every Box2D joint definition shares.
#include <box2d/box2d.h>

#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/joint.hpp"

namespace engine {

// Body A is the connected body (or the world), body B the own body, so Box2D's joint angle and
// translation read own relative to connected.
template <class Definition>
void connect_bodies(Definition& def, const Joint::BuildContext& c) {
    def.bodyA = c.other;
    def.bodyB = c.own;
    def.localAnchorA = to_b2(c.other_anchor);
    def.localAnchorB = to_b2(c.own_anchor);
    def.collideConnected = c.collide_connected;
}

}  // namespace engine
