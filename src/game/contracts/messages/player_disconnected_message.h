#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A player who left a room that had closed to newcomers, as the player list tells it with `Message::PlayerDisconnected`.
struct PlayerDisconnectedMessage {
    int playerId = 0;
};

}  // namespace Orv
