/*
 * Packs both base messages into parameters, the counterpart of their `FromParameters`.
 */
#include "game/contracts/battle/base_capture_messages.h"

namespace Orv {

Parameters BaseHoldMessage::ToParameters() const {
    return Pack(*this);
}

Parameters BaseCapturedMessage::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
