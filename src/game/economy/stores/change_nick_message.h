#pragma once

#include <string>

#include "game/contracts/profile/money.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A new name that the player pays for, as `Message::ChangeNick` carries it to the store. The settings call the store's
/// `ChangeNick` directly, and nothing of ours sends the message.
struct ChangeNickMessage {
    CurrencyValue price;
    std::string nick;
};

}  // namespace Orv
