/*
 * Packs a condition change as two ints, told apart by index, and one bool, and reads it back in
 * that order.
 */
#include "game/bots/conditions/bot_condition_message.h"

namespace Orv {

Parameters BotConditionMessage::ToParameters() const {
    return {conditionId, botId, holds};
}

BotConditionMessage BotConditionMessage::FromParameters(const Parameters& parameters) {
    return {.conditionId = parameters.Get<int>(0), .botId = parameters.Get<int>(1), .holds = parameters.Get<bool>()};
}

}  // namespace Orv
