#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Lets data files name the classes of this folder.
void RegisterStatistics(Engine::ClassRegistry& classes);

}  // namespace Orv
