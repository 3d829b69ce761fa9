#pragma once

#include <string>

#include "game/contracts/hud/central_notification.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A notice for the middle of the battle screen, as `Message::BattleCentralNotification` and its `KelEvent` carry it.
struct BattleCentralNotificationMessage {
    TypeEventBattleCentralNotification type = TypeEventBattleCentralNotification::None;
    std::string player;  ///< Whom a kill or a revenge names.
};

}  // namespace Orv
