#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// What a marker in the hangar points at.
ENUM(NotificationType, Module, Crew, Tasks, Actions);

/// What a marker says.
ENUM(NotificationState, Inactive, Warning, InProgress, Default);

/// Keeps the hangar's markers. It takes `Notification` [type, state, bool boosted, bool start, int unit id].
class INotificationDispatcher : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv
