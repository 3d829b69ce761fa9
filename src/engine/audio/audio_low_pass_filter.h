#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Dulls the high notes of the sources on its object and below it while it is switched on, as walls and rooms do.
class AudioLowPassFilter final : public Component {
public:
    static constexpr float kOpen = 21990;  ///< Hertz at which the filter lets everything through.

    void Describe(Fields& fields) override;

    /// What it leaves of the high notes: 1 when open, less the lower its cut-off.
    float Treble() const;

    float cutoffFrequency = 5000;  ///< Hertz.
};

}  // namespace Engine
