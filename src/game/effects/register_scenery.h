#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Registers what maps are dressed with: things that break, weather, and what follows the graphics settings.
void RegisterScenery(Engine::ClassRegistry& classes);

}  // namespace Orv
