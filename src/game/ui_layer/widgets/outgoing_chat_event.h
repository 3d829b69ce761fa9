#pragma once

#include "game/contracts/ui_layer/kel_window.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

/// A line that a chat sent, as `KelEvent::OutgoingChatMessage` carries it to the input panels.
struct OutgoingChatEvent {
    KelWindow from{};  ///< The window whose line sent it.
};

}  // namespace Orv
