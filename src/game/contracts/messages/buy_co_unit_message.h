#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that buys a co-unit or offers it for sale, as `Message::BuyCoUnit` carries it.
struct BuyCoUnitMessage {
    int coUnitId = 0;
    bool isBuy = false;  ///< False offers the co-unit for sale.
};

}  // namespace Orv
