#pragma once

#include <vector>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The order of the player's units in the hangar, as `Message::UnitsOrderUpdate` carries it.
struct UnitsOrderUpdateMessage {
    std::vector<int> order;  ///< Unit ids, first shown first.
};

}  // namespace Orv
