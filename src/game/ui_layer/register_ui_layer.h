#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Makes the UI root, the shared widgets and the shared windows known to data files.
void RegisterUILayer(Engine::ClassRegistry& classes);

}  // namespace Orv
