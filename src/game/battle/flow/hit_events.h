#pragma once

#include "game/combat/hits/shell_hit_info.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

/// Subscribes to `UnitTakesDamage` or `UnitKilled` with a member function that takes the event's hit record.
template <class Owner>
void SubscribeToHit(EventId id, Owner& owner, void (Owner::*handler)(const ShellHitInfo&),
                    int order = Dispatcher::kNormalPriority) {
    const auto unpack = [&owner, handler](const EventInfo_U& event) {
        if (const auto* hit = event.Length() > 0 ? event[0].Find<ShellHitInfo>() : nullptr) (owner.*handler)(*hit);
    };
    Dispatcher::Subscribe(id, owner, unpack, order);
}

}  // namespace Orv
