#pragma once

namespace Engine {
class World;
}

namespace Orv {

/// Lets data files name the parts of soldiers, and lets their buffs travel.
void RegisterSoldiers(Engine::World& world);

}  // namespace Orv
