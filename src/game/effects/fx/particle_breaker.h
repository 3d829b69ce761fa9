#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Lets its particle system work a while and rest a while, each span shortened at random down to `randomizeRatio`.
class ParticleBreaker final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    Routine Break(Handle<ParticleSystem> system);

    float m_workTime = 0;        ///< Seconds.
    float m_silenceTime = 0;     ///< Seconds.
    float m_randomizeRatio = 1;  ///< 0 to 1: the least share of a span that is kept.
};

}  // namespace Orv
