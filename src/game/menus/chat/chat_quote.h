#pragma once

#include <string>

#include "game/menus/setup_fields.h"

namespace Orv {

/// A chat line that the player quotes, as `KelEvent::ChatQuote` carries it: the author's name, then the line.
struct ChatQuote {
    std::string name;
    std::string message;

    KelParams ToParams() const { return PackParams(*this); }
    static ChatQuote FromParams(const KelParams& params) { return UnpackParams<ChatQuote>(params); }
};

}  // namespace Orv
