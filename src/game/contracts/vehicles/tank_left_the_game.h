#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A unit left the game, as `EventId::TankLeftTheGame` tells it. Nothing of ours sends it; the battle and the bots forget
/// the player when it comes.
struct TankLeftTheGame {
    using Payload = EventInfo_I;
    int playerId = 0;
};

}  // namespace Orv
