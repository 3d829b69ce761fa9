#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// An item that the player picked in a store or a list, as `Message::EntitySelected` carries it after the item itself.
struct EntitySelectedMessage {
    int entityId = 0;
};

}  // namespace Orv
