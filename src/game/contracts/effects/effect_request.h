#pragma once

#include "game/contracts/effects/effect_kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// Starts or stops a unit's effects and sounds of one role, as `Message::EffectRequest` carries it.
struct EffectRequest {
    EffectTarget target{};
    bool play = false;
    bool setsParent = false;  ///< The effect follows the point that it plays at.

    /// The bag [target, play, setsParent].
    Parameters ToParameters() const;
    /// A bag without the two switches reads them as false.
    static EffectRequest FromParameters(const Parameters& parameters) { return Unpack<EffectRequest>(parameters); }
};

}  // namespace Orv
