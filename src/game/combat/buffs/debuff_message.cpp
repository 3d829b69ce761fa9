/*
 * Converts the message to a positional bag and back; the two flags share a type, so only their
 * order tells them apart.
 */
#include "game/combat/buffs/debuff_message.h"

namespace Orv {

Parameters DebuffMessage::ToParameters() const {
    return {buff, isAdded, isRenewed};
}

DebuffMessage DebuffMessage::FromValues(const ValueList& values) {
    const Parameters parameters(values);
    return {.buff = parameters.Get<std::shared_ptr<IUIBuff>>(),
            .isAdded = parameters.Get<bool>(0),
            .isRenewed = parameters.Get<bool>(1)};
}

}  // namespace Orv
