#include "game/vehicles/register_vehicles.h"

#include "engine/scene/world.h"
#include "game/vehicles/turret_controller.h"
#include "game/vehicles/waypoints/path_graph.h"

namespace Orv {

void RegisterVehicles(World& world) {
    world.GetResources().Classes().Add<TurretController>();
    world.GetResources().Classes().Add<PathGraphOptimized>();
    world.GetResources().Classes().Add<PathGraph>();
    world.GetResources().Classes().Add<PathNode>();
}

}  // namespace Orv
