#include "app/battle_installer.h"

#include "engine/inject/container.h"

namespace Orv {

using namespace Engine;

void BattleInstaller::InstallBindings(Container& services) {
    // The scene's own services.
}

}  // namespace Orv
