#include "engine/audio/audio_low_pass_filter.h"

#include <cmath>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// Hertz: the device's filter is set by how much it leaves of this frequency.
constexpr float kReference = 5000;

}  // namespace

void AudioLowPassFilter::Describe(Fields& fields) {
    fields.Optional("cutoffFrequency", cutoffFrequency);
}

float AudioLowPassFilter::Treble() const {
    if (!IsSwitchedOn() || cutoffFrequency >= kOpen) return 1;
    // A gentle filter leaves 1 / sqrt(1 + (f / cut-off)^2) of a frequency f.
    const float ratio = kReference / std::max(cutoffFrequency, 10.0f);
    return 1 / std::sqrt(1 + ratio * ratio);
}

}  // namespace Engine
