#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/i_effects.h"

namespace Orv {

/// Sits on the root of every pooled effect, beside its particle system.
class PoolableEffect final : public Component {
public:
    void SetPlay(bool on);
    /// None without a particle system.
    std::optional<EffectTiming> GetMainModule() const;
};

}  // namespace Orv
