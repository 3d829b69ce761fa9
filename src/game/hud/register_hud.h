#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Makes the battle's screens known to data files.
void RegisterHud(Engine::ClassRegistry& classes);

}  // namespace Orv
