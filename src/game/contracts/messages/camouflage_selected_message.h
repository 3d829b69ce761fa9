#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A camouflage that the player tries on the hangar's unit, as `Message::CamouflageSelected` carries it.
struct CamouflageSelectedMessage {
    int camouflageId = 0;
};

}  // namespace Orv
