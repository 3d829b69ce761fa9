#pragma once

#include "game/contracts/effects/sound_kinds.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/effects/sound/unit/sound_continuous_state.h"

namespace Orv {

/// The sounds of the ranges of one stream of values.
struct SoundContinuous {
    void Describe(Fields& fields);

    SoundContinuousType type = SoundContinuousType::None;
    std::vector<std::shared_ptr<SoundContinuousState>> states;
    bool loop = false;
};

/// Starts and stops a unit's lasting sounds on `SoundRequest` [Continuous, SoundContinuousType, float value].
class SoundSettingsContinuous final : public Component, public ISoundSettings {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "[SoundSettingsContinuous] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

    /// A value that repeats the last one of its type is dropped.
    void Play(float value, SoundContinuousType type);

private:
    std::vector<SoundContinuous> m_sounds;
    OrderedMap<SoundContinuousType, float> m_values;
};

}  // namespace Orv
