#pragma once
// Inside the physics wrapper only: every fixture of the world as outlines for the debug picture,
// coloured by what it is (PhysicsDebugColors): a trigger, or its body's kind and sleep. Bodies out
// of the simulation collide with nothing and are left out.
class b2World;

namespace engine {

class PhysicsDebugDraw;

void draw_debug_shapes(const b2World& world, PhysicsDebugDraw& out);

}  // namespace engine
