#pragma once

namespace Engine {

class World;

/// Lets data files name the classes of this module.
void RegisterNavigation(World& world);

}  // namespace Engine
