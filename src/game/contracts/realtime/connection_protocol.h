#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// How a server asks its room service to be reached.
ENUM(ConnectionProtocol, Udp = 0, Tcp = 1, WebSocket = 4, WebSocketSecure = 5);

}  // namespace Orv
