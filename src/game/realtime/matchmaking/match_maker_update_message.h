#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The search's progress, as the match maker tells the matchmaking window with `Message::MatchMakerUpdate` while it looks
/// for a room.
struct MatchMakerUpdateMessage {
    OrderedMap<UnitClass, int> players;  ///< Players found, by the class of their unit; boxed.
    int average = 0;                     ///< The template's `average`, passed on as it stands.
};

}  // namespace Orv
