#pragma once

#include "game/contracts/social/i_ui_chat.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The chat's tab that the player turned to, as `Message::ChatTab` carries it.
struct ChatTabMessage {
    ChatTab tab = ChatTab::Unspecified;
};

}  // namespace Orv
