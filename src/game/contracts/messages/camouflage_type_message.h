#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The terrain whose variant of the camouflage the player looks at, as `Message::CamouflageType` carries it.
struct CamouflageTypeMessage {
    int variant = 0;  ///< 0 grass, 1 desert, 2 winter, 3 city; anything else the common look.
};

}  // namespace Orv
