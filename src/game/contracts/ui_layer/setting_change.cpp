#include "game/contracts/ui_layer/setting_change.h"

#include <algorithm>

namespace Orv {

Parameters SettingChange::ToParameters() const {
    if (value.IsNull()) return {tab, setting};
    return {tab, setting, value};
}

SettingChange SettingChange::FromParameters(const Parameters& parameters) {
    const ValueList& values = parameters.Values();
    const auto isValue = [](const Value& each) { return !each.Is<SettingsTabs>() && !each.Is<GameSettingsParameter>(); };
    const auto found = std::ranges::find_if(values, isValue);
    return {.tab = parameters.Get<SettingsTabs>(),
            .setting = parameters.Get<GameSettingsParameter>(),
            .value = found != values.end() ? *found : Value()};
}

Parameters SettingAnnouncement::ToParameters() const {
    if (value.IsNull()) return {setting};
    return {setting, value};
}

SettingAnnouncement SettingAnnouncement::FromParameters(const Parameters& parameters) {
    const ValueList& values = parameters.Values();
    const auto found = std::ranges::find_if(values, [](const Value& each) { return !each.Is<GameSettingsParameter>(); });
    return {.setting = parameters.Get<GameSettingsParameter>(), .value = found != values.end() ? *found : Value()};
}

}  // namespace Orv
