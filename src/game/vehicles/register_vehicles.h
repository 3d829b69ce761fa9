#pragma once

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

/// Makes the parts of vehicles known to data files.
void RegisterVehicles(Engine::World& world);

}  // namespace Orv
