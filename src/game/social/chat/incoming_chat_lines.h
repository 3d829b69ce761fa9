#pragma once

#include "game/contracts/social/i_ui_chat.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The lines that came for a chat's tab, as `Message::IncomingChatMessage` carries them.
struct IncomingChatLines {
    ChatTab tab = ChatTab::Unspecified;
    ChatItems lines;
};

}  // namespace Orv
