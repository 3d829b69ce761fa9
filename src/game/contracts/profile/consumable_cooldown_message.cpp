/*
 * Packs the message's fields into a bag that `FromParameters` can unpack.
 */
#include "game/contracts/profile/consumable_cooldown_message.h"

namespace Orv {

Parameters ConsumableCooldownMessage::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
