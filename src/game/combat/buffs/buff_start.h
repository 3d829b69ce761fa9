#pragma once

#include <optional>

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A buff that one player's unit, or a zone, gives a unit, as `EventId::StartBuff` tells the unit's owner.
struct BuffStart {
    using Payload = EventInfo_U;
    int receiverId = -1;       ///< The player whose unit takes the buff.
    int performerId = -1;      ///< The player who gives it.
    int performerUnitId = -1;  ///< The unit that gives it; -1 for a zone's.
    int buffId = -1;
    int level = -1;
    bool isPremium = false;
    std::optional<bool> isFake;  ///< Shown, not applied, where the giver applies it; a start that leaves it out is fake.
};

}  // namespace Orv
