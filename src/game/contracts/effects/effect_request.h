#pragma once

#include <optional>

#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// Starts or stops a unit's effects and sounds of one role, as `Message::EffectRequest` carries it.
struct EffectRequest {
    EffectTarget target{};
    bool play = false;
    bool setsParent = false;  ///< The effect follows the point that it plays at.
    /// A vehicle's collision marks its request as one for a simple sound; the unit's sounds play by the target alone.
    std::optional<SoundRequestType> sound;

    /// The bag [target, play, setsParent], and the sound's kind where given.
    Parameters ToParameters() const;
    /// A bag without the two switches reads them as false.
    static EffectRequest FromParameters(const Parameters& parameters) { return Unpack<EffectRequest>(parameters); }
};

}  // namespace Orv
