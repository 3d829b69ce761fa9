/*
 * Packs the message's fields for the bus; `FromParameters` unpacks them.
 */
#include "game/contracts/realtime/player_left_message.h"

namespace Orv {

Parameters PlayerLeftMessage::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
