#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A player who joined the battle, with all its players, as `Message::PlayerConnected` and `KelEvent::PlayerConnected`
/// carry them.
struct PlayerConnectedMessage {
    SharedPlayer player;
    PlayerList players;
};

}  // namespace Orv
