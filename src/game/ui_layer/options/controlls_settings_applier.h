#pragma once

#include "game/ui_layer/options/i_game_settings_applier.h"
#include "game/ui_layer/options/options_parameters.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class IInput;
class ISender;

/// The sensitivities and switches of the controls. Loading announces nothing.
class ControllsSettingsApplier final : public IGameSettingsApplier {
public:
    ControllsSettingsApplier();

    void Describe(Fields& fields);
    void Init(ISender& options, IInput& input, KeyValueStore& prefs);
    void Apply(const SettingChange& change) override;
    void SaveSettings() override;
    void LoadSettings() override;

    bool IsAmount(GameSettingsParameter setting) const { return m_amounts.Contains(setting); }
    float Amount(GameSettingsParameter setting) const { return m_amounts.ValueOr(setting, 0); }
    bool IsOn(GameSettingsParameter setting) const { return m_switches.ValueOr(setting, false); }
    /// The lowest position of the autolock's slider.
    int SensitivitySliderMinValue() const { return m_sliderMinValue; }

    /// The mouse's settings and the smoothing are given as slider positions, the others as they are kept.
    void SetAmount(GameSettingsParameter setting, float value);
    void SetSwitch(GameSettingsParameter setting, bool isOn);

private:
    std::vector<OptionsParameters> m_defaults;
    OrderedMap<GameSettingsParameter, float> m_amounts;
    OrderedMap<GameSettingsParameter, bool> m_switches;
    int m_sliderMinValue = 0;
    ISender* m_options = nullptr;
    IInput* m_input = nullptr;
    KeyValueStore* m_prefs = nullptr;
};

}  // namespace Orv
