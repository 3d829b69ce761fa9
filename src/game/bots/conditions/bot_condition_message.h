#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A condition of the bots' tactics that became true or false for one bot, told as `Message::BotConditionChanged`.
struct BotConditionMessage {
    int conditionId = -1;
    int botId = -1;  ///< The bot's player id.
    bool holds = false;
};

}  // namespace Orv
