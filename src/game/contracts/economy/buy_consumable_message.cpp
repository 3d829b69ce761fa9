/*
 * Packs a consumable order for the bus, the counterpart of `FromParameters`.
 */
#include "game/contracts/economy/buy_consumable_message.h"

namespace Orv {

Parameters BuyConsumableMessage::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
