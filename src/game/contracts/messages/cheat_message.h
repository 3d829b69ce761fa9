#pragma once

#include <optional>
#include <string>

#include "game/foundation/bus/message_fields.h"
#include "game/foundation/i_console.h"

namespace Orv {

/// A console command for a service, as `Message::Cheat` carries it: the cheat, its number, its word and the whole line. A
/// developer's button sends only the cheat and its number.
struct CheatMessage {
    Cheat cheat = Cheat::None;
    float number = 0;  ///< The number after the command; 0 without one.
    std::optional<std::string> text;
    std::optional<std::string> line;
};

}  // namespace Orv
