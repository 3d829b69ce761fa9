/*
 * Takes the game from the platform's event to the login. `StartInit` starts `ReceiveServerData`, a
 * coroutine that waits for a server address, asks for the options, loads the asset bundles, reads
 * the answer, starts the clock and saves the profile; `OnProfileLoaded` then sends `Login`. A step
 * that fails shows its message box and ends the run, and only an unreachable server allows another
 * try. What was learnt on the way about damaged or missing files is kept in members and told once
 * a fitting screen is up.
 */
#include "engine/http/http_client.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_third_party_ads.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/start_up/device_report.h"
#include "game/game_data/start_up/file_problem.h"
#include "game/game_data/start_up/game_data.h"
#include "game/game_data/start_up/options_reader.h"
#include "game/game_data/start_up/summary_data_message.h"
#include "game/server_link/assets/i_asset_bundles_loader.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_mail_ru_data.h"
#include "game/server_link/http/manager.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr auto kServerDataError = "UI_MB_ServerDataError";
constexpr auto kClockError = "UI_MB_NTPConnectionError";
constexpr int kBadGateway = 502;
/// The options' member by which the server tells that the player's record could not be read, and the ways it came back.
constexpr auto kRecordRecoveryKey = "profileRecovery";
// The first of each pair is the server's value, compared as it stands; another value adds no text
// to the box.
constexpr std::pair<std::string_view, const char*> kRecordRecoveryTexts[] = {{"copy", "UI_MB_RecordFromCopy"},
                                                                             {"new", "UI_MB_RecordAsNew"}};

/// How a refusal of the options is logged and shown.
struct RefusalTexts {
    // Leads the log line, as in "1. Receive Error"; 0 is used where the request could not even be
    // made.
    int number;
    std::string logKey;
    // A text key, except in the default case, where the text is already localized because it
    // carries the error.
    std::string shown;
};

RefusalTexts TextsOf(const Http::Response& response, const ILocalization& localization) {
    // The status is tested before the server's own error, so a 502 is told as an unavailable
    // server whatever else the response holds.
    if (response.HttpStatusCode() == kBadGateway) return {1, "ServerUnavailable", "UI_MB_ServerUnavailable"};
    switch (const Http::Error error = response.ServerError()) {
    case Http::Error::PLAYER_BANNED: return {2, "lblBannedMsg", "UI_MB_BannedMsg"};
    case Http::Error::INTERNAL_SERVERMAINTENANCE: return {3, "lblMaintenanceMsg", "UI_MB_MaintenanceMsg"};
    default: return {4, EnumName(error), localization.Localize("UI_MB_ReceiveError", error)};
    }
}

}  // namespace

void GameData::StartInit() {
    // The event is needed once; a later one must not begin a second start.
    Dispatcher::Unsubscribe(EventId::AfterWebPlatformDefined, *this);
    // With unusable profile files the start ends here, before the server is contacted.
    if (m_launch->areProfileFilesUnusable) {
        // The system's own words stay in the log; the player reads where and why, and what he can do.
        const std::string reason = m_localization->Localize(std::string(FileProblemKey(m_launch->profileFileProblem)));
        return CriticalError(
            Format(m_localization->Localize("UI_MB_ProfileFilesUnusable"), m_launch->dataFolder.string(), reason));
    }
    Start(ReceiveServerData());
}

// Relies on `FindMachineSoldier` having run, for until then `m_machineSoldier` is empty and a
// missing file would go untold. A device means that the guest was found and plays on; a nickname
// without a device means that he has to sign in himself.
std::string GameData::SettingsLossTold() const {
    const std::string& storeDamage = m_store->DamageSetAside();
    const std::string file = m_store->File().string();
    const bool isGuestFound = !m_machineSoldier.device.empty();
    // Damage comes first, as the store then has a description to show, even when no soldier was
    // found.
    if (!storeDamage.empty()) {
        const char* key = isGuestFound ? "UI_MB_SettingsSetAsideGuestFound" : "UI_MB_SettingsSetAside";
        return Format(m_localization->Localize(key), file, storeDamage);
    }
    // The store reports no damage here, so a known nickname is the only sign that the settings
    // were lost.
    if (m_machineSoldier.nickName.empty()) return "";
    const char* key = isGuestFound ? "UI_MB_SettingsMissingGuestFound" : "UI_MB_SettingsMissingSignIn";
    return Format(m_localization->Localize(key), file, m_machineSoldier.nickName);
}

std::pair<std::string, std::string> GameData::DamageTold() const {
    std::vector<std::string> told;
    const char* title = "UI_MB_FileSetAside_Title";
    // A problem with files that are still usable means that the profile was set aside and the
    // start went on. It is told in place of a loss of settings, not together with it.
    if (!m_launch->areProfileFilesUnusable && !m_launch->profileFileProblem.empty()) {
        told.push_back(Format(m_localization->Localize("UI_MB_ProfileSetAside"), m_launch->profileFile.string(),
                              m_launch->profileFileProblem));
    } else if (std::string lost = SettingsLossTold(); !lost.empty()) {
        // Without damage the loss can only be a missing file, which gets its own title.
        if (m_store->DamageSetAside().empty()) title = "UI_MB_SettingsMissing_Title";
        told.push_back(std::move(lost));
    }
    // Has to come before the record's text is added: an empty list here means that no file was
    // lost. With a profile set aside and a record back by "copy", the box keeps the title of the
    // file and shows two paragraphs.
    if (told.empty()) title = "UI_MB_RecordDamaged_Title";
    for (const auto& [way, key] : kRecordRecoveryTexts) {
        if (m_recordRecovery == way) told.push_back(m_localization->Localize(key));
    }
    return {Join(told, "\n\n"), title};
}

Routine GameData::TellOfFilesSetAside() {
    // `OnProfileLoaded` starts this routine, so `ReadAnswer` has filled `m_recordRecovery` by now.
    const auto [text, title] = DamageTold();
    if (text.empty()) co_return;
    // The first screen of the start, or the hangar, carries the box.
    co_await Until([] {
        const auto isUp = [](KelWindow window) { return KelGUI::WindowExists(window); };
        return KelGUI::ManagerExists() && !isUp(KelWindow::MessageBox) && !isUp(KelWindow::Loader) &&
               std::ranges::any_of(
                   std::array{KelWindow::License, KelWindow::Login, KelWindow::FactionSelection, KelWindow::Hangar}, isUp);
    });
    m_ui->Reaction(
        Message::MessageBox,
        Pack(MessageBoxMessage{.type = MessageBoxType::Notification, .title = title, .text = text, .accept = "UI_Ok"}));
}

void GameData::FindMachineSoldier() {
    // A device id that the settings still hold is this machine's already; without one, the embedded server may know him.
    if (!m_launch->findMachineSoldier || !m_profile->AppGUID().empty()) return;
    // The result is kept even without a device, because `SettingsLossTold` needs the nickname for
    // its advice to sign in.
    m_machineSoldier = m_launch->findMachineSoldier();
    if (m_machineSoldier.device.empty()) return;
    m_logger->Log("The settings file was damaged or missing; this machine's last soldier plays on");
    // This happens before the options request is made, so the profile already holds the found id
    // by then.
    m_profile->SetAppGUID(m_machineSoldier.device);
}

Routine GameData::WarnWhenSettingsAreNotKept() {
    // A notice is dropped while another box is open, and the loaders close every window.
    co_await Until([this] {
        // All four have to hold in the same check. While the store does not fail, the routine just
        // goes on waiting; once it has shown its box it ends, so the warning comes once a start.
        return m_store->IsFailing() && KelGUI::ManagerExists() && KelGUI::WindowExists(KelWindow::Hangar) &&
               !KelGUI::WindowExists(KelWindow::MessageBox);
    });
    m_ui->Reaction(
        Message::MessageBox,
        Pack(MessageBoxMessage{.type = MessageBoxType::Notification,
                               .title = "UI_MB_CriticalError",
                               .text = m_localization->Localize("UI_MB_SettingsNotKept", m_launch->dataFolder.string()),
                               .accept = "UI_Ok"}));
}

Routine GameData::ReceiveServerData() {
    // Sets the flag and tests its former value in one step. Only `TellUnreachable` clears it
    // again, so after any other failure a further call ends here.
    if (std::exchange(m_isReceiving, true))
        co_return m_logger->Warning("Server data already started! Break double start coroutine!");
    // The address may not be chosen yet when the start begins.
    co_await While([this] { return m_http->server.empty(); });
    if (m_launch->isSigningKeyMissing) {
        // A server that cannot be reached at all is what is wrong first; its key matters once it answers.
        const auto exchange = m_world->Get<Engine::HttpClient>().Send({.url = m_http->server + "/options/photon"});
        co_await Until([exchange] { return exchange->isDone; });
        // A status of 0 means that no HTTP answer came. Any other status, even an error, proves
        // that the server is there, and the missing key is then what the player is told of.
        if (exchange->statusCode == 0) co_return TellUnreachable(exchange->error);
        co_return CriticalError(
            Format(m_localization->Localize("UI_MB_SigningKeyMissing"), m_launch->serverUrl, m_launch->signingKeyFile.string()));
    }
    FindMachineSoldier();
    const auto request = MakeOptionsRequest();
    if (!request) co_return;
    co_await Http::Manager::StartAsyncRequest(request, nullptr, nullptr, 1);

    m_logger->Log("ReceiveServerData!");
    // Asked after the wait, as the state may have changed while the request was under way.
    // `CheckVersion` sets the same mark for a required update.
    if (ServerDataReceived()) co_return m_logger->Warning("Server data already received! Break double loading!");
    const Http::Response& response = *request->Result();
    // The masked text is only built when it will be logged.
    if (m_httpLogger->IsVerboseEnabled()) m_httpLogger->Verbose("Loaded data {}", response.MaskedText());
    if (!CheckAnswer(response)) co_return;
    // The bundles are loaded before the answer is taken, so they are there when
    // `LoadServerOptions` fills the catalogue and sends its message.
    co_await PreloadBundlesAsync(response.Data()["options"]["AssetBundles"]["baseUrl"]);
    // The order matters: `ReadAnswer` hands the clock the server's time, and `StartClock` runs
    // only if the answer was accepted.
    if (!TakeAnswer(response) || !StartClock()) co_return;

    // Set before the event is sent, so that its listeners already find the data marked as
    // received.
    SetServerDataReceived();
    Dispatcher::Send(EventId::ServerDataReceived);
    // Empty until the server answers, then true or false. It is shared with the callback, which
    // can thus still write to it if this coroutine is gone.
    const auto outcome = std::make_shared<std::optional<bool>>();
    m_profile->SaveToServer([outcome](const Http::Response&, bool success) { *outcome = success; });
    co_await Until([outcome] { return outcome->has_value(); });
    OnProfileLoaded(**outcome);
}

std::shared_ptr<Http::Request> GameData::MakeOptionsRequest() const {
    m_logger->Log("Load options from {}", m_http->server);
    // Anything thrown while the device's facts are gathered or the request is built ends in a
    // message box and a null result, and does not reach the coroutine.
    try {
        auto request = Http::Manager::CreateRequest("/options/load");
        request->AddField("SystemInfo", CollectSystemInfo(m_world->Get<Window>()).Dump());
        // The currency is only sent on the web games platform, where this service exists.
        if (m_pevrinData) request->AddField("currency", m_pevrinData->Currency());
        return request;
    } catch (const std::exception& exception) {
        m_logger->Warning("0. Receive Error: {}", m_localization->Localize("NTPConnectionError"));
        Log::Exception(exception);
        CriticalError(kClockError);
        return nullptr;
    }
}

bool GameData::CheckAnswer(const Http::Response& response) {
    if (response.IsNetworkError()) {
        TellUnreachable(response.Error());
    } else if (response.HaveErrors()) {
        const RefusalTexts texts = TextsOf(response, *m_localization);
        m_logger->Warning("Error from server {}", response.ServerError());
        // In the default case the key is the bare name of the error, which is looked up like the
        // others.
        m_logger->Warning("{}. Receive Error: {}", texts.number, m_localization->Localize(texts.logKey));
        CriticalError(texts.shown);
    }
    return !response.HaveErrors();
}

void GameData::TellUnreachable(const std::string& error) {
    m_httpLogger->Error(error);
    // Lets the player's "yes" to this box start `ReceiveServerData` again.
    m_isReceiving = false;
    m_ui->Reaction(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Reconnect,
                                                               .title = "UI_MB_CriticalError",
                                                               .text = "UI_MB_RetryConnectQuestion",
                                                               .accept = "UI_Yes",
                                                               .cancel = "UI_No"}));
}

Routine GameData::PreloadBundlesAsync(Json location) {
    if (!location.IsString()) m_logger->Error("Can't load remote catalog url");
    m_assetBundlesLoader->LoadingAsync(location.AsString());
    // The coroutine goes on only when the loader reports that it is done.
    co_await Until([this] { return m_assetBundlesLoader->Loaded(); });
}

bool GameData::TakeAnswer(const Http::Response& response) {
    try {
        const std::optional<std::string> failure = ReadAnswer(response.Data());
        // A required update is no failure but still stops the start. `CheckVersion` has shown its
        // box already, so false is returned without a second one.
        if (!failure) return !m_importantUpdate;
        m_logger->Error("{}, options: {}", *failure, response.MaskedText());
    } catch (const std::exception& exception) {
        Http::Manager::ReportException("GameData.ReceiveServerData", exception);
        Log::Exception(exception);
    }
    // Reached both by a named failure and by an exception, so the player sees the same box for
    // either.
    CriticalError(kServerDataError);
    return false;
}

std::optional<std::string> GameData::ReadAnswer(const Json& answer) {
    // The version is judged first and needs no other key, so a game that is too old is told to
    // update even if the rest of the answer has changed its form.
    if (!answer.Contains("version")) return "'Version' key in loaded options not found";
    CheckVersion(answer["version"]);
    // Nothing of the profile, the clock or the options is touched when an update is required.
    if (m_importantUpdate) return std::nullopt;
    // Only these keys must be there. The others below have defaults: without "token" the session
    // token becomes empty, and without "eula" the licence counts as not accepted.
    for (const char* key : {"time", "location", "playerId", "options"}) {
        if (!answer.Contains(key)) return fmt::format("'{}' key in loaded options not found", key);
    }
    // `StartClock` needs this time later for `InitTime`.
    Clock().Receive(ExtractOrDefault<std::int64_t>(answer, "time"));
    m_profile->SetCountryCode(ToLower(ExtractOrDefault(answer["location"], "country_code", "")));
    m_profile->SetID(ExtractOrDefault(answer, "playerId", 0));
    m_profile->SetPlayerPrivilege(ExtractOrDefault(answer, "playerPrivilege", 0));
    m_profile->SetPlayerLicense(ExtractOrDefault(answer, "eula", false));
    m_http->sessionToken = ExtractOrDefault(answer, "token", "");
    Rooms().Settings().ticket = ExtractOrDefault(answer, "roomTicket", "");
    m_recordRecovery = ExtractOrDefault(answer, kRecordRecoveryKey, "");
    // By now the profile, the clock and the tokens are set; a failure here does not take them
    // back, but the error box quits the game.
    return LoadServerOptions(answer["options"]) ? std::nullopt : std::optional("'options' load error");
}

void GameData::CheckVersion(const Json& section) {
    constexpr auto kOfferedKey = "VersionCompared";
    const std::string version = ExtractOrDefault(section, "version", "0");
    // Exactly 1 makes the update required; a missing value or another number does not.
    m_importantUpdate = ExtractOrDefault(section, "important", 0) == 1;
    // Kept for `OpenMarket`, which runs when the player accepts the box.
    m_marketURL = ExtractOrDefault(section, "market", "");

    MessageBoxMessage box{.type = MessageBoxType::IncorrectVersion,
                          .title = "UI_MB_ApplicationTitleUpdate",
                          .text = "UI_MB_ApplicationIncorrectVersion",
                          .accept = "UI_Update"};
    KeyValueStore& store = *m_store;
    if (m_importantUpdate) {
        m_ui->Reaction(Message::MessageBox, Pack(box));
        m_logger->Error("ImportantUpdate!");
        // No options were taken, yet the mark is set, so another run of `ReceiveServerData` stops
        // after its request.
        SetServerDataReceived();
    } else if (version != "0" && version != m_developmentData->Version() && store.GetInt(kOfferedKey) == 0) {
        // This update can be put off, so the box gets a second button.
        box.cancel = "UI_OK";
        m_ui->Reaction(Message::MessageBox, Pack(box));
        // The offer is made once per settings store, and is not repeated for later versions.
        store.SetInt(kOfferedKey, 1);
    }
    // Sent in every case, and true also when the versions differ but the update is not required.
    m_ui->Reaction(Message::VersionMatches, {!m_importantUpdate});
}

bool GameData::LoadServerOptions(const Json& options) {
    // The reader fills the shared options, the units and the main data directly. If it fails, no
    // message is sent.
    if (!OptionsReader(Options(), *m_unitsDB, *m_mainData, *m_logger, m_developmentData->Platform()).Read(options)) return false;
    // Needs both the server's section and the service; without either the ads are left out, which
    // is no error.
    if (const Json* settings = options["AdsServices"].Find("MorvidAds"); settings && m_thirdPartyAds)
        m_thirdPartyAds->SetupService("MorvidAds", *settings);
    // A missing or unreadable reward becomes an empty price, so the message always carries a
    // value.
    const CurrencyValue reward =
        Price::FromDictionary(options["GameData"]["socialActivationReward"]).value_or(Price()).ToCurrencyValue();
    // The readers keep what they need of the sections that they are handed; the rest of the options is gone afterwards.
    const Json* chains = options.Find("DailyChainActions");
    // This message goes out while the answer is still being read, before the clock starts; the
    // dispatcher's event of the same name follows later in `ReceiveServerData`.
    Event(Message::ServerDataReceived, SummaryDataMessage{.tanksSlots = options["TanksSlots"],
                                                          .units = m_unitsDB,
                                                          .dailyBonus = options["DailyBonus"],
                                                          .socialReward = reward,
                                                          .dailyChainActions = chains ? std::optional(*chains) : std::nullopt}
                                           .ToParameters());
    return true;
}

bool GameData::StartClock() {
    // Works from the time that `ReadAnswer` received.
    if (!Clock().InitTime()) {
        CriticalError(kClockError);
        return false;
    }
    m_profile->SetLastVisit(0);
    // The first tick is made directly, so the game time is up to date before the profile is saved
    // and the login begins.
    Clock().GameTimerTick();
    // The real timeline keeps the ticks apart from the game's own time.
    Every(*this, 1, [] { Clock().GameTimerTick(); }, Timeline::Real);
    return true;
}

void GameData::OnProfileLoaded(bool success) {
    // Without the saved profile there is no login, and the box ends the game.
    if (!success) {
        m_logger->Error("Can't load profile from server!");
        return CriticalError(kServerDataError);
    }
    m_profile->SetLaunchesCount(m_profile->LaunchesCount() + 1);
    // The loading scene is asked for before `Login` goes out to the listeners.
    m_sceneManager->GoToLoadingScene();
    Event(Message::Login);
    // Both routines wait for a fitting screen themselves, so they can be started before the hangar
    // is there.
    Start(WarnWhenSettingsAreNotKept());
    Start(TellOfFilesSetAside());
}

}  // namespace Orv
