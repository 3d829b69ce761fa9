/*
 * Holds the sound volumes in a map whose keys also define which settings count as volumes. Init
 * must come before loading, saving or setting, which all go through its two pointers.
 */
#pragma once

#include "game/ui_layer/options/i_game_settings_applier.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class ISender;

/// The four volumes, each from 0 to 1.
class SoundSettingsApplier final : public IGameSettingsApplier {
public:
    // Keeps the addresses and owns neither object, so both must outlive their use here.
    void Init(ISender& options, KeyValueStore& prefs) {
        m_options = &options;
        m_prefs = &prefs;
    }
    void Apply(const SettingChange& change) override;
    void SaveSettings() override;
    void LoadSettings() override;

    bool IsVolume(GameSettingsParameter setting) const { return m_soundsVolume.Contains(setting); }
    float GetSoundVolume(GameSettingsParameter soundsType) const { return m_soundsVolume.At(soundsType); }
    // Takes the slider's position, while GetSoundVolume returns that position divided by
    // kSliderRange.
    void SetSound(GameSettingsParameter type, float sliderPosition);
    /// Announces all four.
    void ApplySettings();

private:
    // Apply checks IsVolume before it writes, which keeps other settings from being added as new
    // keys.
    OrderedMap<GameSettingsParameter, float> m_soundsVolume{{GameSettingsParameter::MasterVolume, 1},
                                                            {GameSettingsParameter::MusicVolume, 1},
                                                            {GameSettingsParameter::SpeechVolume, 1},
                                                            {GameSettingsParameter::EffectsVolume, 1}};
    ISender* m_options = nullptr;
    KeyValueStore* m_prefs = nullptr;
};

}  // namespace Orv
