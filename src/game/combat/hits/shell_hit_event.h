#pragma once

#include <optional>
#include <vector>

#include "game/combat/hits/shell_hit_info.h"
#include "game/foundation/events/event_record.h"

namespace Orv {

/// A hit as `EventId::ShellHit`, `UnitTakesDamage` and `UnitKilled` carry it: the hit first, and after it two values that
/// only a soldier's damage sends, and no reader takes.
struct ShellHitEvent {
    using Payload = EventInfo_U;
    std::optional<ShellHitInfo> hit;              ///< Empty where the list's first value is no hit.
    std::optional<bool> soldierFlag;              ///< False in a soldier's damage.
    std::optional<std::vector<int>> soldierList;  ///< Empty in a soldier's damage.
};

}  // namespace Orv
