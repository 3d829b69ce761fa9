#pragma once

#include <optional>

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A tank bot's report of what its gun points at, sent as `EventId::TargetAimed`.
struct TargetAimedEvent {
    using Payload = EventInfo_U;
    int aimerId = -1;        ///< The player whose unit aims.
    int targetId = -1;       ///< The player aimed at; -1 is none.
    bool isOnEnemy = false;  ///< The target is an enemy.
    bool isWeaponReady = false;

    /// None unless the event carries all four values.
    static std::optional<TargetAimedEvent> FromEventInfo(const EventInfo& info);
};

}  // namespace Orv
