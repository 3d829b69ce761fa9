#include "game/contracts/effects/effect_request.h"

namespace Orv {

Parameters EffectRequest::ToParameters() const {
    return {target, play, setsParent};
}

EffectRequest EffectRequest::FromParameters(const Parameters& parameters) {
    return {.target = parameters.Get<EffectTarget>(), .play = parameters.Get<bool>(0), .setsParent = parameters.Get<bool>(1)};
}

}  // namespace Orv
