#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/unit_fx.h"

namespace Orv {

class ISounds;

/// The sound of one role: one of its ids, drawn anew each time.
struct SoundPositioner {
    void Describe(Fields& fields);

    std::vector<int> randomSounds;
    EffectTarget target = EffectTarget::None;
};

/// Answers an `EffectRequest` with the sounds of its role, which stay where the object was.
class SoundSettingsSimple final : public Component, public ISoundSettings {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "[SoundSettingsSimple] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

private:
    std::vector<SoundPositioner> m_selectors;
    ISounds* m_sounds = nullptr;
};

}  // namespace Orv
