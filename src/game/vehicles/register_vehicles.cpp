/*
 * Adds seven vehicle and path classes to the class registry of the world's resources, through
 * which data files can name them; a class left out here stays unknown to that registry.
 */
#include "game/vehicles/register_vehicles.h"

#include "engine/scene/world.h"
#include "game/vehicles/additional_items.h"
#include "game/vehicles/caterpillar_motion.h"
#include "game/vehicles/tank_controller_bk.h"
#include "game/vehicles/turret_controller.h"
#include "game/vehicles/waypoints/path_graph.h"

namespace Orv {

void RegisterVehicles(World& world) {
    auto& classes = world.GetResources().Classes();
    classes.Add<TurretController>();
    classes.Add<PathGraphOptimized>();
    classes.Add<PathGraph>();
    classes.Add<PathNode>();
    classes.Add<TankControllerBK>();
    classes.Add<CaterpillarMotion>();
    classes.Add<AdditionalItems>();
}

}  // namespace Orv
