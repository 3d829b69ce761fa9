/*
 * Ties the settings screen to the appliers that keep the groups of settings. Inject fills in the
 * services and hands them to the appliers; OnFirstFrame then connects the senders and listeners
 * and loads the sound and common settings, while graphics, controls and markers wait for
 * DataInited. Reaction receives the messages, and Route passes a screen change to the applier of
 * its tab, which announces the outcome through this object. SaveSettings runs when the settings
 * window closes, or at quitting if it is still open.
 */
#include "game/ui_layer/options/options.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {
namespace {

using Kind = SettingType;

// Lists what the screen offers, which is less than the appliers accept: PostProc and AddObj, for
// example, have no line. Elements takes out more, depending on where the game runs.
SettingsTable AllLines() {
    using enum GameSettingsParameter;
    return {
        {SettingsTabs::Main,
         {{Login, Kind::Input},
          {Server, Kind::ButtonServer},
          {Language, Kind::PickerCycle},
          {Notifications, Kind::Picker},
          {Social, Kind::Button},
          {Account, Kind::Button}}},
        {SettingsTabs::Graphics,
         {{Quality, Kind::Picker},
          {ClippingPlanes, Kind::Picker},
          {Textures, Kind::Picker},
          {Effects, Kind::Picker},
          {SyncFrames, Kind::Toggle},
          {Shadows, Kind::Toggle}}},
        {SettingsTabs::Controls,
         {{MouseSensitivityX, Kind::Slider},
          {MouseSensitivityY, Kind::Slider},
          {MouseSensitivityOnZoom, Kind::Slider},
          {SmoothingCamera, Kind::Slider},
          {AutoShooting, Kind::Toggle},
          {HipFire, Kind::Toggle},
          {AutoAim, Kind::Toggle},
          {Acceleration, Kind::Toggle},
          {JoystickMode, Kind::Toggle}}},
        {SettingsTabs::Sound,
         {{MasterVolume, Kind::Slider},
          {EffectsVolume, Kind::Slider},
          {MusicVolume, Kind::Slider},
          {SpeechVolume, Kind::Slider}}},
    };
}

}  // namespace

void Options::Describe(Fields& fields) {
    fields.Required("graphicApplier", m_graphicApplier);
    fields.Required("controlsApplier", m_controlsApplier);
}

void Options::Inject(Container& services) {
    m_services = &services;
    // Has to come before the Init calls, which dereference m_input and m_prefs.
    services.Fill(m_profile, m_input, m_developmentData, m_ui, m_pages, m_prefs, m_window, m_renderer, m_world);
    m_logger = &services.Get<ILogger>("options");
    m_commonApplier.Init(*this, services);
    m_graphicApplier.Init(*this, *m_input, services);
    m_controlsApplier.Init(*this, *m_input, *m_prefs);
    m_markersApplier.Init(*this, *m_prefs);
    m_soundApplier.Init(*this, *m_prefs);
}

void Options::OnFirstFrame() {
    // Comes first because loading the common settings announces the notifications, and a listener
    // added later would miss that.
    ConnectServices();
    FillScreen();
    m_soundApplier.LoadSettings();
    m_commonApplier.LoadSettings();
    // The settings window has a button that ends the game without closing it.
    // The world's quitting signal is the only way to hear the game end.
    m_world->quitting.Subscribe(*this, [this] {
        // A window that is still open has not been saved by its closing. The manager is checked
        // first so that no window is looked up without one.
        if (KelGUI::ManagerExists() && m_pages->WindowExists(KelWindow::Settings)) SaveSettings();
    });
}

void Options::ConnectServices() {
    auto& socialSettings = m_services->Get<ISocialSettings>();
    // These three send their messages to Reaction, and the five below receive what the options
    // announce.
    m_ui->AddSubscriber(*this);
    m_services->Get<ISceneManager>().AddSubscriber(*this);
    socialSettings.AddSubscriber(*this);

    AddSubscriber(*m_ui);
    AddSubscriber(*m_input);
    AddSubscriber(*m_profile);
    AddSubscriber(m_services->Get<ILocalization>());
    AddSubscriber(socialSettings);
}

void Options::FillScreen() const {
    if (m_input->IsMobile() || m_services->Get<LaunchSettings>().keepsWindow) return;
    Window& window = *m_window;
    // Counts on a list that is not empty and ends with the largest resolution.
    const glm::ivec2 largest = window.Resolutions().back();
    window.SetSize(largest.x, largest.y);
    window.SetFullScreen(true);
}

void Options::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button:
        // Accepting sends the profile to the server, while the settings are written to the device
        // once the window closes.
        if (ButtonMessage::FromParameters(parameters).key != ButtonKey::OptionsAccept) return;
        m_logger->Verbose("Save profile on options OK button click");
        return m_profile->SaveToServer();
    case Message::LoadMapComplete:
        return ExtensionMethods::ChangeMaterialQuality(*m_world, CurrentGraphicsDefaults().materialQualityLevel);
    case Message::DataInited: return LoadSettings();
    case Message::WindowClosed:
        if (Unpack<WindowClosedEvent>(parameters).window == KelWindow::Settings) SaveSettings();
        return;
    case Message::MessageBoxResult: {
        const auto answer = MessageBoxAnswer::FromParameters(parameters);
        if (answer.type == MessageBoxType::ServerSelect && answer.isAccepted) IGameData::QuitGame();
        return;
    }
    case Message::UISettingChange: return Route(SettingChange::FromParameters(parameters));
    case Message::PlatformUserLoginned: return m_commonApplier.ApplyPlatform();
    default: return;
    }
}

// The tab decides and not the setting, so a setting sent under the wrong tab reaches an applier
// that ignores it.
void Options::Route(const SettingChange& change) {
    switch (change.tab) {
    case SettingsTabs::Main: return m_commonApplier.Apply(change);
    case SettingsTabs::Graphics: return m_graphicApplier.Apply(change);
    case SettingsTabs::Controls: return m_controlsApplier.Apply(change);
    case SettingsTabs::Sound: return m_soundApplier.Apply(change);
    }
}

// Leaves out the sound and common settings, which OnFirstFrame has loaded.
void Options::LoadSettings() {
    m_graphicApplier.LoadSettings();
    m_controlsApplier.LoadSettings();
    m_markersApplier.LoadSettings();
}

void Options::SaveSettings() {
    m_graphicApplier.SaveSettings();
    m_commonApplier.SaveSettings();
    m_controlsApplier.SaveSettings();
    m_markersApplier.SaveSettings();
    m_soundApplier.SaveSettings();
    // The mark is set after the appliers have saved, hence the second Save. From then on
    // GraphicsSettingsApplier::LoadSettings reads the store and no longer picks a preset for the
    // device.
    m_prefs->SetInt(GraphicsSettingsApplier::kFirstBootKey, 1);
    m_prefs->Save();
}

std::string Options::PlayerName() const {
    return m_profile->PlayerName();
}

std::string Options::PlayerID() const {
    // An ID of 42 and a version of 1.5 give "#42 v1.5".
    return fmt::format("#{} v{}", m_profile->ID(), m_developmentData->Version());
}

CurrencyValue Options::ChangeNickPrice() const {
    return m_profile->ChangeNickPrice();
}

float Options::ResolutionScalingDPIFactor() const {
    // Reads the scale that GraphicsSettingsApplier::UpdateRenderer sets from the texture level.
    return m_renderer->quality.renderScale;
}

SettingsTable Options::Elements() const {
    // The table is built anew in each call, so erasing lines for a battle or for Steam affects
    // this result alone.
    SettingsTable table = AllLines();
    if (m_pages->IsBattle()) table[SettingsTabs::Main].Erase(GameSettingsParameter::Social);
    if (m_ui->IsSteam()) table[SettingsTabs::Main].Erase(GameSettingsParameter::Notifications);
    return table;
}

// Gives a setting as a whole number, with booleans as 0 or 1. The appliers are first asked whether
// the name is theirs, and the switch deals with the rest.
int Options::GetParameter(GameSettingsParameter param) const {
    if (m_soundApplier.IsVolume(param)) return RoundToInt(GetSoundVolume(param));
    // Amounts are scaled up to the slider's range, so 0.25 becomes 25.
    if (m_controlsApplier.IsAmount(param)) return RoundToInt(GetControlAmount(param) * IGameSettingsApplier::kSliderRange);
    if (const auto marker = MarkersSettingsApplier::MarkerOf(param)) return GetMarker(*marker);
    switch (param) {
    case GameSettingsParameter::ClippingPlanes: return RenderDistance();
    case GameSettingsParameter::Effects: return EffectsQuality();
    case GameSettingsParameter::Shadows: return Shadows();
    case GameSettingsParameter::Textures: return TextureQuality();
    case GameSettingsParameter::Language: return LanguageIndex();
    case GameSettingsParameter::Notifications: return Notifications();
    // The controls applier ignores changes from the screen to these two as well.
    case GameSettingsParameter::LeftHanded:
    case GameSettingsParameter::SecondShootButton: return 0;
    // HasAccount gives false for a name that is no account, so a control switch passes through the
    // "or" unchanged.
    default: return GetControlSwitch(param) || m_commonApplier.HasAccount(param);
    }
}

int Options::GetMinValueSlider(GameSettingsParameter param) const {
    return param == GameSettingsParameter::SensitivityAutolock ? m_controlsApplier.SensitivitySliderMinValue() : 0;
}

}  // namespace Orv
