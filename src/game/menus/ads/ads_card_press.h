#pragma once

#include <optional>

#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press on an ad's card, as its `KelEvent::Button` carries it to the ads' window.
struct AdsCardPress {
    ButtonKey key = ButtonKey::Down;
    std::optional<int> card;  ///< The card's place; none for another button.
    bool isVideo = false;     ///< The card's button is a video's.
};

}  // namespace Orv
