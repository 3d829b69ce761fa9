#pragma once

#include "game/contracts/ui_layer/setting_change.h"

namespace Orv {

/// Keeps one group of settings, stores it on the device and announces its changes through the options service.
class IGameSettingsApplier {
public:
    /// The screen's sliders run from 0 to this.
    static constexpr float kSliderRange = 100;

    virtual ~IGameSettingsApplier() = default;

    /// Ignores a setting that is not its own.
    virtual void Apply(const SettingChange& change) = 0;
    virtual void SaveSettings() = 0;
    virtual void LoadSettings() = 0;
};

}  // namespace Orv
