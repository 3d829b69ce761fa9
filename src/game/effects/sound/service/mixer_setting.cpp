/*
 * Turns a volume into a clamped level for one mixer parameter.
 */
#include "game/effects/sound/service/mixer_setting.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"

namespace Orv {

void MixerSetting::Describe(Fields& fields) {
    fields.Required("parameter", parameter);
    fields.Optional("decibelsConstraint", decibelsConstraint);
}

void MixerSetting::Set(Audio& audio, float value) const {
    // Natural logarithm: 0.5 gives about -6.9, and 0.01 gives -46, raised to a minimum of -40.
    // Zero has no logarithm.
    const float level = value > 0 ? 10 * std::log(value) : decibelsConstraint.Min();
    audio.Mixer().SetParameter(EnumName(parameter), std::clamp(level, decibelsConstraint.Min(), decibelsConstraint.Max()));
}

}  // namespace Orv
