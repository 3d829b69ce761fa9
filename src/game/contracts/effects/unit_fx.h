#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// A component that serves the `EffectRequest`s of its unit with visual effects.
class IEffectsSettings : public virtual ISubscriber {};

/// A component that serves them with sounds.
class ISoundSettings : public virtual ISubscriber {};

}  // namespace Orv
