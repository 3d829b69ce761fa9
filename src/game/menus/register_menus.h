#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Orv {

/// Makes the menus known to data files.
void RegisterMenus(Engine::ClassRegistry& classes);

}  // namespace Orv
