#pragma once

namespace Engine {
class World;
}

namespace Orv {

/// Makes views, controllers and their effects known to data files.
void RegisterUiFramework(Engine::World& world);

}  // namespace Orv
