#pragma once

#include "game/contracts/ui_layer/graphic_settings.h"
#include "game/ui_layer/options/i_game_settings_applier.h"
#include "game/ui_layer/options/quality_system_requirements.h"

namespace Engine {
class Container;
class KeyValueStore;
class RenderSystem;
class Window;
}  // namespace Engine

namespace Orv {

class IInput;
class ISender;

/// The graphics settings, which it hands to the renderer. They follow a preset until the player changes a single one.
class GraphicsSettingsApplier final : public IGameSettingsApplier {
public:
    /// Stored as 1 once the player has closed the settings; until then the device picks the preset.
    static constexpr auto kFirstBootKey = "FirstBoot";

    void Describe(Fields& fields);
    void Init(ISender& options, IInput& input, Container& services);
    void Apply(const SettingChange& change) override;
    void SaveSettings() override;
    void LoadSettings() override;

    const GraphicSettings& GraphicsQualitySettings() const { return m_settings; }
    bool FullScreen() const { return m_fullScreen; }

    void SetGraphicsQuality(int level);
    void SetFullScreen(bool isOn);
    int GetQualityBySystemRequipments() const;

private:
    bool Change(const SettingChange& change);
    void SetClippingPlanes(int step);
    void ReadStore();
    void UpdateRenderer() const;
    void Announce(GameSettingsParameter setting) const;
    /// The nearest one for a position that has none.
    const GraphicSettings& PresetAt(int index) const;

    GraphicSettings m_settings;
    std::vector<GraphicSettings> m_graphicsDefaults;  ///< From the lowest. The second also gives the stored keys' defaults.
    std::vector<QualitySystemRequirements> m_graphicsBySystemRequirements;
    bool m_fullScreen = false;
    ISender* m_options = nullptr;
    IInput* m_input = nullptr;
    KeyValueStore* m_prefs = nullptr;
    Window* m_window = nullptr;
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Orv
