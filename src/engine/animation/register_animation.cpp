/*
 * Adds the animation assets and components to the world's class registry, the same one from which
 * Animator creates state behaviours by name.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterAnimation(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<ClipSet>();
    classes.Add<AnimatorGraph>();
    classes.Add<Animator>();
    classes.Add<AimConstraint>();
    classes.Add<TwoBoneIk>();
}

}  // namespace Engine
