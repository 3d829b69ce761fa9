#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that buys a kit of chat stickers, as `Message::BuyStickerKit` carries it.
struct BuyStickerKitMessage {
    int kitId = 0;
};

}  // namespace Orv
