#pragma once

#include <memory>

#include "engine/rooms/link.h"

namespace Engine {

class RoomHost;

/// Links to a host in this process and on this thread. The host answers at once; the client reads it at its next update.
LinkOpener LocalLinksTo(std::shared_ptr<RoomHost> host);

}  // namespace Engine
