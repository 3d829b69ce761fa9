#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/i_effects.h"

namespace Orv {

/// Sits on the root of every pooled effect, beside its particle system.
class PoolableEffect final : public Component {
public:
    void SetPlay(bool on);
    /// Starts the particles, and says when the instance is due back: after their duration, at once without any, and never
    /// for a loop.
    void PlayTask(std::function<void()> onDue);
    /// None without a particle system.
    std::optional<EffectTiming> GetMainModule() const;

    /// Stops the particles and the wait of `PlayTask`, which must not end somebody else's use of the instance.
    void Rest();

private:
    RoutineHandle m_untilDue;
};

}  // namespace Orv
