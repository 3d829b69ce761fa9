#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A decal that the player tries on the hangar's unit, as `Message::DecalSelected` carries it.
struct DecalSelectedMessage {
    int decalId = 0;
};

}  // namespace Orv
