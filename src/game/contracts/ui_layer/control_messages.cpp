/*
 * Packs each message whole, so the struct's own fields decide what its bag holds, matching the
 * type that `FromParameters` unpacks.
 */
#include "game/contracts/ui_layer/control_messages.h"

namespace Orv {

Parameters AxisMessage::ToParameters() const {
    return Pack(*this);
}

Parameters EnableButtonMessage::ToParameters() const {
    return Pack(*this);
}

Parameters EnableAxisMessage::ToParameters() const {
    return Pack(*this);
}

Parameters SwitchMessage::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
