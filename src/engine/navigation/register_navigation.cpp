/*
 * Adds NavAgent and NavMeshSurface to the class registry held by the world's resources.
 */
#include "engine/navigation/register_navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterNavigation(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<NavAgent>();
    classes.Add<NavMeshSurface>();
}

}  // namespace Engine
