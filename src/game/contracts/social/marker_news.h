#pragma once

#include "engine/core/enum.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What a marker in the hangar points at.
ENUM(NotificationType, Module, Crew, Tasks, Actions);

/// What a marker says.
ENUM(NotificationState, Inactive, Warning, InProgress, Default);

/// News for one of the hangar's markers; the bus carries it as `Notification` [type, state, bool boosted, bool start, int unit
/// id], read with `Unpack`. The unit hangar calls the dispatcher itself, so nothing of ours packs one.
struct MarkerNews {
    NotificationType type = NotificationType::Module;
    NotificationState state = NotificationState::Default;
    bool isBoosted = false;   ///< A module's upgrade was paid to end at once.
    bool isStarting = false;  ///< A module's upgrade has just begun.
    int unitId = 0;           ///< The unit whose module it is.
};

}  // namespace Orv
