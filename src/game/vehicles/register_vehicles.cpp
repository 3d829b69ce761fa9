#include "game/vehicles/register_vehicles.h"

#include "engine/scene/world.h"
#include "game/vehicles/turret_controller.h"

namespace Orv {

void RegisterVehicles(World& world) {
    world.GetResources().Classes().Add<TurretController>();
}

}  // namespace Orv
