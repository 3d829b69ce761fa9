#pragma once

#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

/// Subscribes to `UnitTakesDamage` or `UnitKilled` with a member function that takes the event's hit record.
template <class Owner>
void SubscribeToHit(EventId id, Owner& owner, void (Owner::*handler)(const ShellHitInfo&),
                    int order = Dispatcher::kNormalPriority) {
    const auto unpack = [&owner, handler](const EventInfo_U& event) {
        if (const auto hit = ShellHitOf(event)) (owner.*handler)(*hit);
    };
    Dispatcher::Subscribe(id, owner, unpack, order);
}

/// Whether a kill repeats a death that has been settled here: the victim's unit is dead or gone. A master that takes over the
/// bots before the news of a bot's death has reached it declares that death again.
inline bool IsRepeatedKill(const PlayerData* victim) {
    return victim && victim->IsDestroyed();
}

}  // namespace Orv
