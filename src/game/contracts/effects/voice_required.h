#pragma once

#include "game/contracts/effects/voice_event_key.h"
#include "game/foundation/events/event_record.h"

namespace Orv {

/// A line that the commander's voice is to say, as `EventId::VoiceRequired` asks for it.
struct VoiceRequired {
    using Payload = EventInfo_I;
    VoiceEventKey key = VoiceEventKey::ShellHit;
};

}  // namespace Orv
