/*
 * Answers the game's questions about its settings by passing each on to the applier that holds
 * that group: common, graphics, controls, markers or sound. The inline getters keep no second copy
 * of a value, so what they return is what the applier holds at that moment. The service also
 * listens to messages as a bus sender, and reaches the other parts of the game through pointers
 * that start out null.
 */
#pragma once

#include "game/contracts/ui_layer/i_options.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/ui_layer/options/common_settings_applier.h"
#include "game/ui_layer/options/controlls_settings_applier.h"
#include "game/ui_layer/options/graphics_settings_applier.h"
#include "game/ui_layer/options/markers_settings_applier.h"
#include "game/ui_layer/options/sound_settings_applier.h"

namespace Engine {
// The class holds just a pointer to the world, so a declaration is enough here and the engine's
// header stays out of every file that includes this one.
class World;
}

namespace Orv {

class IDevelopmentData;
class IPageManager;
class IProfile;
class IUI;

/// The settings service. Sound and common settings load when it first runs and the others with every hangar; all are written
/// when the settings window closes.
class Options final : public MonoSenderBase, public IOptions {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    std::string PlayerName() const override;
    std::string PlayerID() const override;
    CurrencyValue ChangeNickPrice() const override;
    int Notifications() const override { return m_commonApplier.Notifications(); }
    int LanguageIndex() const override { return m_commonApplier.LanguageIndex(); }
    const GraphicSettings& CurrentGraphicsDefaults() const override { return m_graphicApplier.GraphicsQualitySettings(); }
    float ResolutionScalingDPIFactor() const override;
    bool FullScreen() const override { return m_graphicApplier.FullScreen(); }
    float GetControlAmount(GameSettingsParameter setting) const override { return m_controlsApplier.Amount(setting); }
    bool GetControlSwitch(GameSettingsParameter setting) const override { return m_controlsApplier.IsOn(setting); }
    bool GetMarker(UnitMarkerType markerType) const override { return m_markersApplier.GetMarker(markerType); }
    // The applier looks the setting up in its map of volumes, so the argument has to be one of
    // those four settings and not a setting of another group.
    float GetSoundVolume(GameSettingsParameter soundsType) const override { return m_soundApplier.GetSoundVolume(soundsType); }
    SettingsTable Elements() const override;
    int GetParameter(GameSettingsParameter param) const override;
    int GetMinValueSlider(GameSettingsParameter param) const override;

private:
    void OnFirstFrame() override;

    void ConnectServices();
    void FillScreen() const;
    void Route(const SettingChange& change);
    void LoadSettings();
    void SaveSettings();

    // Held by value, so the appliers are built with the service and die with it. A getter that
    // runs before anything is loaded therefore reads their starting values; for sound that is 1
    // for each volume.
    CommonSettingsApplier m_commonApplier;
    GraphicsSettingsApplier m_graphicApplier;
    ControllsSettingsApplier m_controlsApplier;
    MarkersSettingsApplier m_markersApplier;
    SoundSettingsApplier m_soundApplier;

    // Plain pointers with no ownership, null until they are filled in. Code that goes through one
    // of them has to run after that.
    Container* m_services = nullptr;
    IProfile* m_profile = nullptr;
    IInput* m_input = nullptr;
    IDevelopmentData* m_developmentData = nullptr;
    IUI* m_ui = nullptr;
    IPageManager* m_pages = nullptr;
    ILogger* m_logger = nullptr;
    KeyValueStore* m_prefs = nullptr;
    Window* m_window = nullptr;
    RenderSystem* m_renderer = nullptr;
    Engine::World* m_world = nullptr;
};

}  // namespace Orv
