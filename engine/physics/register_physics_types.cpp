/*
 * Hands the physics component types to the registry passed in, one add call for each concrete
 * component.
 */
#include "engine/physics/register_physics_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/buoyancy_effector.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/constant_force.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/fixed_joint.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/slider_joint.hpp"
#include "engine/physics/spring_joint.hpp"
#include "engine/physics/target_joint.hpp"

namespace engine {

// A new component needs its include above and its own line here. The shared Collider base is not
// added itself; PolygonCollider reaches it through type_of in its describe(), so derived colliders
// are listed without it.
void register_physics_types(TypeRegistry& registry) {
    registry.add<RigidBody>();
    registry.add<CircleCollider>();
    registry.add<BoxCollider>();
    registry.add<CapsuleCollider>();
    registry.add<PolygonCollider>();
    registry.add<EdgeCollider>();
    registry.add<HingeJoint>();
    registry.add<SliderJoint>();
    registry.add<TargetJoint>();
    registry.add<FixedJoint>();
    registry.add<SpringJoint>();
    registry.add<ConstantForce>();
    registry.add<BuoyancyEffector>();
}

}  // namespace engine
