#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The unit that the player chose in the hangar, as `Message::UnitHangarSelected` and its confirmation carry it.
struct UnitHangarSelectedMessage {
    int unitId = 0;
};

}  // namespace Orv
