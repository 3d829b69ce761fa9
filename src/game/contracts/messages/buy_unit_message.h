#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that takes a unit one step further (research, then buy), as `Message::BuyUnit` carries it.
struct BuyUnitMessage {
    int unitId = 0;
    bool opensPage = false;  ///< Opens the unit's page in place of researching or buying it.
};

}  // namespace Orv
