/*
 * Binds the services of a hangar scene, each marked AtStart. Three interfaces are bound to
 * templates under the _HangarContext path, so those path strings must match the names of the
 * templates.
 */
#include "app/hangar_installer.h"

#include "engine/inject/container.h"
#include "game/hangar/view/i_models_dispatcher.h"
#include "game/realtime/matchmaking/room_info_manager.h"
#include "game/social/chat/i_chat_controller_common.h"
#include "game/social/friends/i_friends_manager.h"

namespace Orv {

using namespace Engine;

void HangarInstaller::InstallBindings(Container& services) {
    // The scene's own services.
    services.Bind<IModelsDispatcher>().ToTemplate("_HangarContext/ModelsDispatcher").AtStart();
    // Bound under its own type, so users ask for the concrete class; it comes from a new component
    // and needs no template.
    services.Bind<RoomInfoManager>().ToNewComponent<RoomInfoManager>().AtStart();
    services.Bind<IFriendsManager>().ToTemplate("_HangarContext/FriendsManager").AtStart();
    services.Bind<IChatControllerCommon>().ToTemplate("_HangarContext/ChatControllerCommon").AtStart();
}

}  // namespace Orv
