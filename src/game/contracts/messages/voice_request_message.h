#pragma once

#include "game/contracts/effects/voice_event_key.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A line that the announcer speaks, as `Message::VoiceRequest` carries it.
struct VoiceRequestMessage {
    VoiceEventKey key{};
};

}  // namespace Orv
