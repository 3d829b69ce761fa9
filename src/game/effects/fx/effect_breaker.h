#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Shows its objects on about one switching-on in `1 / effectChance`.
class EffectBreaker final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;

private:
    std::vector<Handle<SceneObject>> m_disabledObjects;
    float m_effectChance = 0.2f;  ///< 0 to 1: the chance on each switching-on.
    Random m_random{Random::Presentation().Next()};
    bool m_isEffectActive = true;
};

}  // namespace Orv
