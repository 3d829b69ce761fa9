#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Makes the screens of start-up and hangar known to data files.
void RegisterHangar(Engine::ClassRegistry& classes);

}  // namespace Orv
