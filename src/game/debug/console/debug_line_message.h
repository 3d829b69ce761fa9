#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A line of the engine's log, as the realtime debug announces it in `Message::Debug`.
struct DebugLineMessage {
    Engine::LogLevel level = Engine::LogLevel::Info;
    std::string text;
    std::string context;             ///< The name of the log's context, or nothing.
    std::vector<std::string> stack;  ///< The game's own frames of the call.
};

}  // namespace Orv
