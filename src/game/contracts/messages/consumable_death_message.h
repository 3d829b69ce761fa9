#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A consumable that is used up and comes off its unit, as `Message::ConsumableDeath` carries it before its entity.
struct ConsumableDeathMessage {
    int consumableId = 0;
};

}  // namespace Orv
