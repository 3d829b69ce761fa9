#pragma once

#include <optional>
#include <vector>

#include "game/foundation/events/event_record.h"

namespace Orv {

/// Buffs that a unit may no longer take, or may take again, as `EventId::UseBuffBlocker` tells its owner.
struct BuffBlock {
    using Payload = EventInfo_U;
    int receiverId = -1;  ///< The player whose unit the block is for.
    std::vector<int> buffIds;
    std::optional<bool> isBlocking;  ///< False lifts the block; a list that lacks it changes nothing.
};

}  // namespace Orv
