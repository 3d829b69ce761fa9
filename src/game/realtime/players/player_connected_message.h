#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/foundation/bus/message_fields.h"
#include "game/realtime/players/player_controller.h"

namespace Orv {

/// A player who joined the battle, with all its players, as the player list tells it with `Message::PlayerConnected` and
/// the bus relays it as `KelEvent::PlayerConnected`.
struct PlayerConnectedMessage {
    PlayerController* player = nullptr;  ///< The newcomer's controller.
    PlayerList players;
};

}  // namespace Orv
