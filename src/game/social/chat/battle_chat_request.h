#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// A line for the battle's chat, as the chat's input sends it to the battle chat with `Message::DataRequest`.
struct BattleChatRequest {
    DataType type = DataType::UI;
    DataKey key = DataKey::SendBattleChatMessage;
    std::string text;
};

}  // namespace Orv
