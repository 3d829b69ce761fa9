/*
 * Enters the two networked component types in the class registry that is reached through the
 * world's resources.
 */
#include "engine/rooms/register_rooms.h"

#include "engine/rooms/network_view.h"
#include "engine/rooms/transform_smoother.h"
#include "engine/scene/world.h"

namespace Engine {

void RegisterRooms(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<NetworkView>();
    classes.Add<TransformSmoother>();
}

}  // namespace Engine
