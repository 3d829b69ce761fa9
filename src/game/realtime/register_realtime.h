#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Also registers the records that travel through a battle room.
void RegisterRealtime(Engine::ClassRegistry& classes);

}  // namespace Orv
