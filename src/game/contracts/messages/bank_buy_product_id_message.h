#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that buys one of the bank's products, as `Message::BankBuyProductId` carries it.
struct BankBuyProductIdMessage {
    std::string productId;
};

}  // namespace Orv
