#pragma once

namespace Engine {

class World;

/// Lets templates name the networked components.
void RegisterRooms(World& world);

}  // namespace Engine
