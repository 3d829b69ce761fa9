#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A player moved to another team, as the player list tells it with `Message::PlayerTeamChanged`.
struct PlayerTeamChangedMessage {
    int playerId = 0;
    int newTeam = 0;
    int oldTeam = 0;
};

}  // namespace Orv
