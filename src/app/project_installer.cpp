#include "app/project_installer.h"

#include "engine/core/broker.h"
#include "game/foundation/events/room_event_transport.h"

namespace Orv {

using namespace Engine;

void ProjectInstaller::InstallBindings(Container& services) {
    // Logging and the screen.

    // Scenes, battles and sound.

    // The catalogue, the profile and the server.

    // The stores and the services around the hangar.

    // Input, options and start-up.
    services.Bind<Broker>().ToNew<Broker>();

    // Clans, outside services and production.

    // Rooms.
    services.Bind<RoomEventTransport>().ToNew<RoomEventTransport>().AtStart();
}

}  // namespace Orv
