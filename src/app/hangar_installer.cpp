#include "app/hangar_installer.h"

#include "engine/inject/container.h"

namespace Orv {

using namespace Engine;

void HangarInstaller::InstallBindings(Container& services) {
    // The scene's own services.
}

}  // namespace Orv
