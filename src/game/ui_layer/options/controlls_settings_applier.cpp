/*
 * Keeps the control settings in two ordered maps, amounts as floats and switches as booleans, and
 * announces each change made through SetAmount or SetSwitch. The constructor enters the settings
 * into the maps, and that membership then steers Apply, LoadSettings and SaveSettings.
 * LoadSettings needs the defaults read by Describe and the pointers set by Init, and writes the
 * maps directly.
 */
#include "game/ui_layer/options/controlls_settings_applier.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/ui_layer/i_input.h"

namespace Orv {
namespace {

/// The settings that the slider sets as a share of its range.
constexpr auto kFractions = [] {
    using enum GameSettingsParameter;
    return std::array{MouseSensitivityX, MouseSensitivityY, MouseSensitivityOnZoom, SmoothingCamera};
}();

constexpr float kAmountAtFirst = 0.5f;

// Stored values are found by this text, so a change in how a setting is formatted would cut the
// link to what players have saved.
std::string ControlsKey(GameSettingsParameter setting) {
    return fmt::format("ControlsSettings_{}", setting);
}

}  // namespace

// These values hold until LoadSettings replaces them, and stay if it finds no defaults for the
// device. A setting left out of all four lists is ignored by Apply and not stored.
ControllsSettingsApplier::ControllsSettingsApplier() {
    using enum GameSettingsParameter;
    constexpr GameSettingsParameter kPlainAmounts[] = {JoystickSensX, JoystickSensY, JoystickSensOnZoom, SensitivityAutolock};
    constexpr GameSettingsParameter kOnAtFirst[] = {AutoAim,      AutoShooting, HipFire,
                                                    Acceleration, JoystickMode, ControlsSimpleMode};
    constexpr GameSettingsParameter kOffAtFirst[] = {LeftHanded,        SecondShootButton,  DoubleTapShot,
                                                     BackingReverse,    CameraLock,         CameraVerticalControl,
                                                     AlternativeCamera, CompactConsumables, AlterMobileControl};
    for (const auto setting : kFractions) m_amounts[setting] = kAmountAtFirst;
    for (const auto setting : kPlainAmounts) m_amounts[setting] = kAmountAtFirst;
    for (const auto setting : kOnAtFirst) m_switches[setting] = true;
    for (const auto setting : kOffAtFirst) m_switches[setting] = false;
}

void ControllsSettingsApplier::Describe(Fields& fields) {
    fields.Required("defaults", m_defaults);
}

void ControllsSettingsApplier::Init(ISender& options, IInput& input, KeyValueStore& prefs) {
    m_options = &options;
    m_input = &input;
    m_prefs = &prefs;
}

void ControllsSettingsApplier::Apply(const SettingChange& change) {
    const auto setting = change.setting;
    if (IsAmount(setting)) return SetAmount(setting, change.Amount());
    // LeftHanded and SecondShootButton have entries and so are loaded and saved, but a change from
    // the screen does not touch them.
    if (!m_switches.Contains(setting) || setting == GameSettingsParameter::LeftHanded ||
        setting == GameSettingsParameter::SecondShootButton)
        return;
    SetSwitch(setting, change.IsOn());
    // Writes the whole group at once instead of waiting for the settings window to close.
    if (setting == GameSettingsParameter::CompactConsumables) SaveSettings();
}

void ControllsSettingsApplier::SetAmount(GameSettingsParameter setting, float value) {
    // A slider position of 50 is kept as 0.5, and Options::GetParameter multiplies by the same
    // range to get 50 back. JoystickSensX and the other plain amounts are taken as they come.
    if (std::ranges::count(kFractions, setting) > 0) value /= kSliderRange;
    m_amounts[setting] = value;
    m_options->Event(Message::SettingsChanged, SettingAnnouncement{.setting = setting, .value = value}.ToParameters());
}

void ControllsSettingsApplier::SetSwitch(GameSettingsParameter setting, bool isOn) {
    m_switches[setting] = isOn;
    m_options->Event(Message::SettingsChanged, SettingAnnouncement{.setting = setting, .value = isOn}.ToParameters());
}

void ControllsSettingsApplier::LoadSettings() {
    const auto defaults = std::ranges::find(m_defaults, m_input->IsMobile(), &OptionsParameters::isMobile);
    if (defaults == m_defaults.end()) return Log::Warning("The controls have no defaults for this kind of device");
    const KeyValueStore& store = *m_prefs;
    // Assigned directly, since stored amounts are already in their kept form: SetAmount would turn
    // a mouse sensitivity of 0.5 into 0.005.
    for (auto& [setting, amount] : m_amounts) amount = store.GetFloat(ControlsKey(setting), defaults->Get(setting).floatValue);
    // Any stored number other than 1 reads as off.
    for (auto& [setting, isOn] : m_switches) isOn = store.GetInt(ControlsKey(setting), defaults->Get(setting).boolValue) == 1;
    m_sliderMinValue = defaults->Get(GameSettingsParameter::SensitivityAutolock).sliderMinValue;
}

void ControllsSettingsApplier::SaveSettings() {
    KeyValueStore& store = *m_prefs;
    for (const auto& [setting, amount] : m_amounts) store.SetFloat(ControlsKey(setting), amount);
    for (const auto& [setting, isOn] : m_switches) store.SetInt(ControlsKey(setting), isOn);
    store.Save();
}

}  // namespace Orv
