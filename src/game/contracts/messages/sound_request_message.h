#pragma once

#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A sound asked of a unit's sound settings or of the sound service, as `Message::SoundRequest` carries it; a screen's
/// `Message::SoundRequestUI` carries the first two fields alone. Each sender fills the fields that its reader looks at.
struct SoundRequestMessage {
    int soundId = 0;      ///< The sound effect that the service plays.
    bool isStop = false;  ///< Stops the sound instead of playing it.
    SoundRequestType type = SoundRequestType::None;
    SoundContinuousType continuous = SoundContinuousType::None;
    EffectTarget target = EffectTarget::None;
    float value = 0;  ///< What a continuous sound follows, or the engine's load from 0 to 1 (no unit).
};

}  // namespace Orv
