#pragma once

#include <optional>
#include <string>

#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// A setting that the player changed on the settings screen, as `KelEvent::SettingsChanged` and then `UISettingChange` carry it.
struct SettingChange {
    SettingsTabs tab{};  ///< Routes the change to the group that keeps the setting.
    GameSettingsParameter setting{};
    Value value;  ///< A slider's position (float), a picker's index (int), a switch (bool), a text; null for a button.

    /// The slider's position, from 0 to the slider's range; 0 when the value is not a slider's.
    float Amount() const { return value.Get<float>(); }
    /// The picked line; 0 when the value is not a picker's.
    int Index() const { return value.Get<int>(); }
    bool IsOn() const { return value.Get<bool>(); }
    /// Null when the change carries no text.
    const std::string* Text() const { return value.Find<std::string>(); }

    /// The bag [tab, setting, value], without the value when it is null.
    Parameters ToParameters() const;
    /// Reads the first value that is neither the tab nor the setting as the value.
    static SettingChange FromParameters(const Parameters& parameters);
    static SettingChange FromValues(const ValueList& values) { return FromParameters(Parameters(values)); }
};

/// A setting's new value as the options announce it with `Message::SettingsChanged`. The markers' announcement gives the
/// marker as its value, followed by whether it is shown.
struct SettingAnnouncement {
    GameSettingsParameter setting{};
    Value value;  ///< A fraction from 0 to 1 or an amount (float), an index (int), a switch (bool); null when there is none.
    std::optional<bool> isShown;  ///< Whether the marker that the value names is shown; none for other settings.

    /// The bag [setting, value, isShown], without the value when it is null and without isShown when there is none.
    Parameters ToParameters() const;
    /// Reads the first value that is not a setting as the value.
    static SettingAnnouncement FromParameters(const Parameters& parameters);
};

}  // namespace Orv
