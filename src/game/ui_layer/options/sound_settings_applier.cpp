/*
 * Carries volumes between the sliders, the stored preferences and the listeners to
 * SettingsChanged. A slider's change goes through Apply to SetSound, which keeps it and announces
 * it at once but does not store it; SaveSettings does that.
 */
#include "game/ui_layer/options/sound_settings_applier.h"

#include "engine/storage/key_value_store.h"
#include "game/foundation/bus/sender.h"

namespace Orv {
namespace {

// Loading and saving share this key, so a changed format would leave the volumes already stored
// unread.
std::string SoundKey(GameSettingsParameter setting) {
    return fmt::format("SoundSettings_{}", setting);
}

}  // namespace

void SoundSettingsApplier::Apply(const SettingChange& change) {
    if (IsVolume(change.setting)) SetSound(change.setting, change.Amount());
}

void SoundSettingsApplier::SetSound(GameSettingsParameter type, float sliderPosition) {
    // The map keeps the fraction, not the slider's position, and must be written first because the
    // announcement reads it back.
    m_soundsVolume[type] = sliderPosition / kSliderRange;
    m_options->Event(Message::SettingsChanged,
                     SettingAnnouncement{.setting = type, .value = GetSoundVolume(type)}.ToParameters());
}

void SoundSettingsApplier::ApplySettings() {
    for (const auto type : m_soundsVolume.Keys())
        m_options->Event(Message::SettingsChanged,
                         SettingAnnouncement{.setting = type, .value = GetSoundVolume(type)}.ToParameters());
}

void SoundSettingsApplier::LoadSettings() {
    // A volume with no stored value falls back to 1.
    for (auto& [type, volume] : m_soundsVolume) volume = m_prefs->GetFloat(SoundKey(type), 1);
    ApplySettings();
}

void SoundSettingsApplier::SaveSettings() {
    for (const auto& [type, volume] : m_soundsVolume) m_prefs->SetFloat(SoundKey(type), volume);
    m_prefs->Save();
}

}  // namespace Orv
