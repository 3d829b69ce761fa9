/*
 * Sets up the single start-up component, answers other code's questions about the product, and
 * reacts to messages. `OnCreated` claims the instance and waits for the web platform's event,
 * which leads to `StartInit`; `OnFirstFrame` subscribes to the interface, whose messages then
 * arrive in `Reaction`. The answers to message boxes decide there whether the game quits, opens
 * the market or asks the server again.
 */
#include "game/game_data/start_up/game_data.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/rooms/value_codec.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/room_country_info.h"
#include "game/contracts/social/i_third_party_ads.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/start_up/device_report.h"
#include "game/server_link/assets/i_asset_bundles_loader.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_mail_ru_data.h"
#include "game/server_link/http/manager.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void GameData::Describe(Fields& fields) {
    fields.Required("bundleId", m_bundleId);
    fields.Optional("steamAppId", m_steamAppId);
    fields.Optional("pevrinAppId", m_pevrinAppId);
}

void GameData::Inject(Container& services) {
    services.Fill(m_store);
    services.Fill(m_launch, m_localization, m_unitsDB, m_mainData, m_profile, m_developmentData, m_assetBundlesLoader,
                  m_sceneManager, m_ui, m_http);
    // These two services may be missing; the pointers are then null, and their users test them
    // first.
    m_pevrinData = services.TryGet<IMailRuData>();
    m_thirdPartyAds = services.TryGet<IThirdPartyAds>();
    m_logger = &services.Get<ILogger>("gameData");
    m_httpLogger = &services.Get<ILogger>("http");
    m_world = &services.Get<World>();
}

void GameData::OnCreated() {
    // A second copy goes away before it touches anything shared.
    if (Instance()) return Owner().Destroy();
    // From here on `Inited` answers true.
    m_currentGame = Game::Brakmoor;
    CustomTypes::Register<RoomCountryInfo>(RoomCountryInfo::kTypeCode);
    SetInstance(*this);
    // `StartInit` ends this subscription itself, so the start runs once.
    Dispatcher::Subscribe(EventId::AfterWebPlatformDefined, *this, &GameData::StartInit, 1);
    m_logger->Log("Loaded locale {}", GetLocale());
}

void GameData::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
}

void GameData::OnDestroyed() {
    // A duplicate that was turned away in `OnCreated` must not change the clock of the living
    // instance.
    if (Instance() == this) Clock().RunFree();
}

const std::string& GameData::AuthenticationKey() const {
    return m_launch->signingKey;
}

void GameData::OpenMarket() {
    m_logger->Log("Open URL: '{}'", m_marketURL);
    Http::Manager::OpenDirectURL(m_marketURL);
}

std::string GameData::HangarSceneName() const {
    const HangarState& state = m_mainData->State();
    // Halloween wins if both seasons are set: a VIP then gets "scnh_premium_Halloween", and
    // outside the seasons "scnh_premium".
    const char* season = state.isHalloween ? "_Halloween" : state.isNewYear ? "_New_Year" : "";
    return fmt::format("scnh_{}{}", m_profile->IsVip() ? "premium" : "standard", season);
}

void GameData::NoFullscreenForGameroom() {
    m_world->Get<Window>().SetFullScreen(false);
}

void GameData::ShowCriticalError(const std::string& text) {
    // The box has no cancel text, and its type makes `OnMessageBoxResult` quit the game whatever
    // the answer is.
    m_ui->Reaction(
        Message::MessageBox,
        Pack(MessageBoxMessage{
            .type = MessageBoxType::ServerDataError, .title = "UI_MB_CriticalError", .text = text, .accept = "UI_Quit"}));
}

void GameData::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::DataInited) OfferAlternativeControls();
    if (message == Message::MessageBoxResult) OnMessageBoxResult(parameters);
}

void GameData::OfferAlternativeControls() const {
    // The key is set to 1 at the end, so the server's choice is applied once per settings store
    // and does not undo what the player changes later.
    constexpr auto kOfferedKey = "AlterMobileControl";
    // The settings store is the world's system and no object, so no container can hand it over.
    if (m_store->GetInt(kOfferedKey) != 0) return;
    const bool isOn = Options().stateAlterMobileControl;
    m_logger->Log("The server's choice of alternative controls: {}", isOn);
    KelGUI::Event(KelEvent::SettingsChanged,
                  KelParams(SettingChange{
                      .tab = SettingsTabs::Controls, .setting = GameSettingsParameter::AlterMobileControl, .value = isOn}
                                .ToParameters()
                                .Values()));
    // Compact consumables are only switched on here; with the alternative controls off, that
    // setting is left as it is.
    if (isOn)
        KelGUI::Event(KelEvent::SettingsChanged,
                      KelParams(SettingChange{
                          .tab = SettingsTabs::Controls, .setting = GameSettingsParameter::CompactConsumables, .value = true}
                                    .ToParameters()
                                    .Values()));
    m_store->SetInt(kOfferedKey, 1);
}

void GameData::OnMessageBoxResult(const Parameters& parameters) {
    const MessageBoxAnswer answer = MessageBoxAnswer::FromParameters(parameters);
    const bool isAccepted = answer.isAccepted;
    switch (answer.type) {
    case MessageBoxType::Quit:
        if (isAccepted) QuitGame();
        break;
    // The start cannot go on after these errors, so the answer is not looked at.
    case MessageBoxType::ServerDataError:
    case MessageBoxType::InternalError: return QuitGame();
    case MessageBoxType::Reconnect:
        // `TellUnreachable` cleared `m_isReceiving` before it showed this box; otherwise the new
        // run would stop at once as a double start.
        if (isAccepted) return static_cast<void>(Start(ReceiveServerData()));
        ForgetChosenServer();
        return QuitGame();
    case MessageBoxType::IncorrectVersion:
        m_logger->Error("Incorrect Version: {}", isAccepted);
        // Refusing just closes the box and the game goes on. The box of a required update has no
        // cancel text.
        if (!isAccepted) break;
        OpenMarket();
        return QuitGame();
    default: break;
    }
}

}  // namespace Orv
