/*
 * Packs a request with the generic `Pack`, the counterpart of `Unpack` in `FromParameters`.
 */
#include "game/contracts/effects/effect_request.h"

namespace Orv {

Parameters EffectRequest::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
