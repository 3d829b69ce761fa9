#pragma once

#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// Keeps one group of settings, stores it on the device and announces its changes through the options service.
class IGameSettingsApplier {
public:
    /// The screen's sliders run from 0 to this.
    static constexpr float kSliderRange = 100;

    virtual ~IGameSettingsApplier() = default;

    /// Takes [tab, setting, value], and ignores a setting that is not its own.
    virtual void Apply(const Parameters& parameters) = 0;
    virtual void SaveSettings() = 0;
    virtual void LoadSettings() = 0;
};

}  // namespace Orv
