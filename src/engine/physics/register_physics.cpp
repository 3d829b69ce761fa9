/*
 * Adds each of the physics component classes to the class registry that the world's resources
 * hold; a new component class joins the same list.
 */
#include "engine/physics/register_physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterPhysics(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<BoxCollider>();
    classes.Add<SphereCollider>();
    classes.Add<CapsuleCollider>();
    classes.Add<MeshCollider>();
    classes.Add<CharacterController>();
    classes.Add<RigidBody>();
    classes.Add<RagdollJoint>();
}

}  // namespace Engine
