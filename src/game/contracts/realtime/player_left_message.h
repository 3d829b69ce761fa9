#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A player who has left the room, which the battle controller tells its subscribers as `Message::Disconnected`.
struct PlayerLeftMessage {
    std::string nickname;
    int team = -1;
    int playerId = -1;
    bool hasBattleStarted = false;
    bool isRoomClosed = false;  ///< The room closed to newcomers before the player left.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    static PlayerLeftMessage FromParameters(const Parameters& parameters) { return Unpack<PlayerLeftMessage>(parameters); }
};

}  // namespace Orv
