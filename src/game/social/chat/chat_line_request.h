#pragma once

#include <optional>
#include <string>

#include "game/contracts/social/i_ui_chat.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// A line that a chat window sends, as a `Message::DataRequest` of the screens carries it to the chat's controller.
struct ChatLineRequest {
    DataType type = DataType::UI;
    DataKey key = DataKey::SetChatMessage;
    ChatTab tab = ChatTab::Unspecified;
    std::string text;              ///< A sticker's sprite name, for a line that is one.
    std::optional<int> stickerId;  ///< None for a line that was typed.
};

}  // namespace Orv
