#include "app/hangar_installer.h"

#include "engine/inject/container.h"
#include "game/realtime/matchmaking/room_info_manager.h"

namespace Orv {

using namespace Engine;

void HangarInstaller::InstallBindings(Container& services) {
    // The scene's own services.
    services.Bind<RoomInfoManager>().ToNewComponent<RoomInfoManager>().AtStart();
}

}  // namespace Orv
