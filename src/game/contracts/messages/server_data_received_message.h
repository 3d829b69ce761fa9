#pragma once

#include <optional>

#include "engine/core/json.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// News that a section of the server's data has come, as `Message::ServerDataReceived` carries it: the section, then the
/// section's data in the form that its sender has it. The summary and the profile come as a `JsonPrefs`, which has no empty
/// state for a field here, and other sections carry records of their own, which only their readers ask for.
struct ServerDataReceivedMessage {
    ServerDataType type = ServerDataType::None;
    std::optional<Json> tree;  ///< The data as the server sent it, for the notifications.
};

}  // namespace Orv
