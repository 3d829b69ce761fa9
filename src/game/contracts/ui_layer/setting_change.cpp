/*
 * Turns setting changes and announcements into message bags and back. Null values are left out
 * when packing, and reading tells the parts apart by type, so a bag without a value gives a null
 * one.
 */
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
    ValueList values{setting};
    if (!value.IsNull()) values.push_back(value);
    // Needs a value before it: in [setting, true] the reader takes the bool as the value.
    if (isShown) values.emplace_back(*isShown);
    return Parameters(std::move(values));
}

SettingAnnouncement SettingAnnouncement::FromParameters(const Parameters& parameters) {
    const ValueList& values = parameters.Values();
    const auto found = std::ranges::find_if(values, [](const Value& each) { return !each.Is<GameSettingsParameter>(); });
    SettingAnnouncement announcement{.setting = parameters.Get<GameSettingsParameter>()};
    if (found == values.end()) return announcement;
    announcement.value = *found;
    // The search starts after the value, so a switch's own bool is not read as `isShown`:
    // [setting, true] leaves it empty, [setting, marker, true] sets it.
    if (const auto shown = std::find_if(found + 1, values.end(), [](const Value& each) { return each.Is<bool>(); });
        shown != values.end())
        announcement.isShown = shown->Get<bool>();
    return announcement;
}

}  // namespace Orv
