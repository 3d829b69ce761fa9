#pragma once

#include <memory>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

class ChatItem;

/// What a line of the hangar's chat is set up with, a said line or a date between two days alike.
struct ChatLineSetup {
    std::shared_ptr<ChatItem> line;
};

}  // namespace Orv
