#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/effects/effect_positioner.h"

namespace Orv {

/// The effects of a unit or a piece of scenery. `EffectRequest` [role, bool play, bool set parent] plays those of a role.
class EffectsSettingsSimple final : public Component, public IEffectsSettings {
public:
    void Describe(Fields& fields) override;
    std::string Description() const override { return "[EffectsSettingsSimple] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

    const std::vector<EffectPositioner>& GetEffects() const { return m_effects; }
    /// Its only point is this object.
    EffectPositioner& AddElem(std::string name);
    void RemoveElem(int index);

private:
    void OnFirstFrame() override;

    std::vector<EffectPositioner> m_effects;
};

}  // namespace Orv
