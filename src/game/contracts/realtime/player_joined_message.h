#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A player who has joined the battle, as the player list tells the chat with `Message::Connected`.
struct PlayerJoinedMessage {
    std::string nickname;
    int team = -1;
    int playerId = -1;
};

}  // namespace Orv
