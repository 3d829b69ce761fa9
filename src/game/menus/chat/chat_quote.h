#pragma once

#include <string>

#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// A chat line that the player quotes, as `KelEvent::ChatQuote` carries it: the author's name, then the line.
struct ChatQuote {
    std::string name;
    std::string message;

    KelParams ToParams() const { return {name, message}; }
    static ChatQuote FromParams(const KelParams& params) {
        return {.name = params.Get<std::string>(0), .message = params.Get<std::string>(1)};
    }
};

}  // namespace Orv
