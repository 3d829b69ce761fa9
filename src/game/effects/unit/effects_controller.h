#pragma once

#include "engine/scene/component.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class Clamper;
class IUnitBehaviour;

/// Makes its unit smoke for good once a hit has left it with few hit points.
class EffectsController final : public Component, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void SetDamageEffects(const Clamper& hitPoints);

private:
    void OnFirstFrame() override;

    float m_smokeByLowHealthTreshold = 0.4f;  ///< A share of the hit points.
    Handle<IUnitBehaviour> m_unitBehavior;
    bool m_smokeIsActive = false;
};

}  // namespace Orv
