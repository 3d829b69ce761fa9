#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A player was put in a team, as the master tells everybody with `EventId::PlayerTeamChanged`.
struct PlayerTeamChanged {
    using Payload = EventInfo_IIII;
    int playerId = 0;
    int newTeam = 0;
    int oldTeam = -1;    ///< -1 for a player who had none.
    int spawnPoint = 0;  ///< The index of the point reserved for him in the new team.
};

}  // namespace Orv
