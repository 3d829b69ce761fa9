#pragma once

namespace Engine {
class World;
}

namespace Orv {

/// Makes every component and asset class known to the data files.
void RegisterClasses(Engine::World& world);

}  // namespace Orv
