#pragma once

#include <optional>

#include "game/foundation/events/event_info.h"

namespace Orv {

/// A device laid in battle, as its owner's client tells the others of it. The dispatcher carries it as [battle id,
/// consumable id, owner, position, level, premium, time laid].
struct PlaceableEmplaced {
    int battleId = 0;
    int consumableId = 0;
    int sourcePlayerId = 0;  ///< The owner's actor number.
    Vec3 position{0};        ///< World space, metres.
    int level = 0;
    bool isPremium = false;
    double emplaceTime = 0;  ///< Seconds of service time.

    EventInfo_U ToInfo() const;
    /// None for a list of another shape.
    static std::optional<PlaceableEmplaced> FromInfo(const EventInfo_U& info);
};

}  // namespace Orv
