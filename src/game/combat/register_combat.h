#pragma once

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

/// Makes combat's components and assets known to data files, and its hit record to the room service.
void RegisterCombat(Engine::World& world);

}  // namespace Orv
