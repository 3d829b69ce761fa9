/*
 * Reads the server's profile into the state, either from a whole document or from a set of
 * changes. A document is checked first and resets what it may leave out; after that both go
 * through the same readers for values, lists and unit records. Both then hand the units on through
 * HandOnUnits. The order of the steps matters, since later ones read state that earlier ones
 * wrote, such as the next day's time, the daily bonus and the current vehicle.
 */
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/economy/special_offer.h"
#include "game/contracts/economy/task.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/server_data_received_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_mail_box.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/foundation/json/json_prefs.h"
#include "game/foundation/logging/logs_manager.h"
#include "game/foundation/logging/user_info_provider.h"
#include "game/profile/profile.h"
#include "game/profile/profile_data_message.h"
#include "game/profile/profile_records.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {
namespace {

/// A change set with any of these ends in `ProfileUpdated`.
constexpr std::string_view kAnnouncedKeys[] = {"TanksSlots",
                                               "Gold",
                                               "Silver",
                                               "NickName",
                                               "Email",
                                               "Experience",
                                               "ExperiencePoints",
                                               "LastVisit",
                                               "CurrentTank",
                                               "DoubleExpTanks",
                                               "CompletedTutorials",
                                               "ChatSmileKits",
                                               "Zerez",
                                               "VipExpiration",
                                               "TamricOffers",
                                               "IndividualProductions"};

/// Leaves the target as it is when the key is missing or unreadable.
template <class T>
void Update(const JsonPrefs& data, std::string_view key, T& target) {
    target = data.Value<T>(key, target);
}

template <class T>
void UpdateList(const Json& data, std::string_view key, std::vector<T>& target) {
    // A missing key keeps the old list, while a key with an empty list clears it. Items that
    // cannot be converted are dropped, so the result may be shorter than the server's list.
    if (!data.Contains(key)) return;
    target.clear();
    for (const Json& item : data[key].Items()) {
        if (auto value = Convert<T>(item)) target.push_back(std::move(*value));
    }
}

void ApplyGameMode(const Json& data) {
    if (!data.Contains("GameMode")) return;
    // An unreadable mode becomes 0, and a number that is no defined mode becomes the default, so
    // SetMode never gets an undefined one from here.
    const auto mode = static_cast<GameMode>(ExtractOrDefault(data, "GameMode", 0));
    IGameData::SetMode(IsDefined(mode) ? mode : IGameData::DefaultGameMode);
}

}  // namespace

bool Profile::LoadProfile(const Json& envelope) {
    if (!envelope.IsObject()) {
        m_logger->Error("Can't get profile data for loading!");
        return false;
    }
    // All three keys are tested before anything is written, so an incomplete envelope leaves the
    // state untouched.
    if (!envelope.Contains("data") || !envelope.Contains("timestamp") || !envelope.Contains("playerId")) {
        m_logger->Error("Can't get 'data', 'timestamp' or 'playerId' from profile data for loading!");
        return false;
    }
    Extract(envelope, "playerId", m_state.id);
    // Done before the document is checked, so the logging has the player's id even when the
    // document is refused.
    m_userInfoFoLogger->SetUserInfo(m_state.id);
    const Json& document = envelope["data"];
    if (!document.IsObject()) return false;
    if (const std::string_view fault = ApplyLeadingValues(JsonPrefs(document)); !fault.empty()) {
        m_logger->Error("{}", fault);
        return false;
    }
    // Taken over only after the required values were found, so a document refused above does not
    // move the time of the last save.
    Extract(envelope, "timestamp", m_lastProfileSaveTimestamp);
    ApplyLoadedData(document);
    // Emitted last, so that listeners find the whole document applied.
    m_loaded.Emit();
    return true;
}

// For the required numbers -1 stands for missing, which keeps a real 0 valid: an Experience of 0
// passes, while an absent one reads as -1 and ends the reading. Each is held in a local until it
// is checked, so a missing one never overwrites the state.
std::string_view Profile::ApplyLeadingValues(const JsonPrefs& data) {
    m_state.balance.Add(CurrencyType::Gold, data.ValueLong("Gold", -1));
    m_state.balance.Add(CurrencyType::Silver, data.ValueLong("Silver", -1));
    if (data.Contains("eula")) m_state.licenseAccepted = data.ValueBool("eula");
    m_state.sendConversionAllowed = data.ValueBool("SendConversionAllowed");
    const std::string name = data.ValueString("NickName");
    if (name.empty()) return "Can't read NickName value";
    // Goes through the setter, so a new name raises NickChanged at once, even if a later value
    // then ends the load.
    SetPlayerName(name);
    m_state.playerEmail = data.ValueString("Email");
    m_state.playerEmailConfirmed = data.ValueBool("EmailConfirmed");
    if (data.Contains("ExperiencePoints")) m_state.balance.Add(CurrencyType::Exp, data.ValueLong("ExperiencePoints"));
    const int experience = data.ValueInt("Experience", -1);
    if (experience < 0) return "Can't read Experience value";
    SetExperience(experience);
    const double lastVisit = data.ValueDouble("LastVisit", -1);
    if (lastVisit < 0) return "Can't read LastVisit value";
    m_state.lastVisit = lastVisit;
    const int currentVehicle = data.ValueInt("CurrentTank", -1);
    if (currentVehicle < 0) return "Can't read CurrentTank value";
    m_state.currentVehicle = currentVehicle;
    m_state.vipExpireTs = data.ValueLong("VipExpiration");
    // Only tested here; ApplyUnitRecords reads the records later and would refuse an empty set.
    if (data.ValueObjectDict("Zerez").empty()) return "Can't read Zerez value";
    return {};
}

void Profile::ApplyLoadedData(const Json& document) {
    // Has to come first. It also resets values that ApplyLeadingValues has just stored, such as
    // the e-mail and the VIP time, and ApplyValues reads them again from the document.
    ResetToDocumentDefaults();
    ApplyValues(JsonPrefs(document));
    ApplyGameMode(document);
    // Needs ApplyValues before it, because it copies socialActivated, and has to precede
    // HandOnUnits, which sends the daily bonus index read here.
    ApplyDocumentOnlyKeys(document);
    if (document.Contains("ClanInfo")) ApplyClan(document["ClanInfo"]);
    ApplyUnitRecords(document["Zerez"]);
    ApplyProductions(document["IndividualProductions"]);
    ApplyLists(document);
    // In a battle the soldiers are held back from the message, though ApplyUnitRecords has already
    // stored their records.
    HandOnUnits(document, m_sceneManager->InBattle() ? std::nullopt : std::optional(document["Zerez"]),
                Json(document["weeklyAwards"].Members()));
    NotifyAboutChanges();
    ApplyLogLevels(document["Debug"]);
}

// Applies a partial update without resetting anything, so a value whose key is absent stays.
// ApplyValues goes first because the productions and the units handed on are built from what it
// stores.
void Profile::ApplyProfileChanges(const Json& changes) {
    ApplyValues(JsonPrefs(changes));
    // Only the channel's first line is kept, in the form "name: message". The IsObject test also
    // covers a change set without chat, so the keys are not tested one by one.
    if (const Json& line = changes["Chat"]["channel"][0]; line.IsObject()) {
        m_state.lastChatMessage = ExtractOrDefault(line, "nickName", "") + ": " + ExtractOrDefault(line, "message", "");
    }
    if (changes.Contains("Zerez")) ApplyUnitRecords(changes["Zerez"]);
    if (changes.Contains("IndividualProductions")) ApplyProductions(changes["IndividualProductions"]);
    if (changes.Contains("IsSocialActivated")) Event(Message::SocialDisableBlock);
    ApplyLists(changes);
    if (changes.Contains("ClanInfo")) ApplyClanChanges(changes["ClanInfo"]);
    // Unlike a whole document, a change set hands its soldiers on during a battle too. Without the
    // key this is an empty object, not nullopt.
    HandOnUnits(changes, Json(changes["Zerez"].Members()), std::nullopt);
    // Comes after the values, lists, clan and units, so that subscribers find them updated, and is
    // sent once however many of the keys match.
    if (std::ranges::any_of(kAnnouncedKeys, [&](std::string_view key) { return changes.Contains(key); })) NotifyAboutChanges();
    ApplyGameMode(changes);
    // Handed straight to the mail box, not sent to the profile's subscribers.
    if (changes.Contains("Notifications"))
        m_mailBox->Reaction(Message::ServerDataReceived, Pack(ServerDataReceivedMessage{.type = ServerDataType::Notifications,
                                                                                        .tree = changes["Notifications"]}));
}

/// What a whole document means by leaving a key out. A change set leaves such a value alone.
void Profile::ResetToDocumentDefaults() {
    // The same -1 that ApplyLeadingValues uses for a balance that the document does not give.
    m_state.balance.Add(CurrencyType::Gold, -1);
    m_state.balance.Add(CurrencyType::Silver, -1);
    m_state.sendConversionAllowed = false;
    m_state.playerEmail.clear();
    m_state.playerEmailConfirmed = false;
    m_state.vipExpireTs = 0;
    m_state.doubleExpVehicles.clear();
    m_state.accomplishedTutorials.clear();
    m_state.socialActivated = false;
    m_state.lastLevelUp = 1;
    m_state.dailyBonusIsObtained = false;
    // With both flags true, NotifyAboutChanges derives newUser as false and skipLogin as true,
    // unless the document says otherwise.
    m_state.nickEntered = true;
    m_state.nickRejected = true;
    m_state.daysInARow = 0;
    m_state.nextDayTimestamp = 0;
    m_state.endBanTimeForJoinClan = 0;
    m_state.rated = false;
    // What is not reset here, such as the hangar slots, the smile kits and the special offers,
    // keeps its earlier value when a document leaves the key out.
    m_state.tamricOffers.clear();
}

void Profile::ApplyValues(const JsonPrefs& data) {
    const auto updateBalance = [&](std::string_view key, CurrencyType type) {
        // The fallback is the present amount, so a key that is there but unreadable does not alter
        // the balance.
        if (data.Contains(key)) m_state.balance.Add(type, data.ValueLong(key, m_state.balance[type].Amount().ToInt64()));
    };
    updateBalance("Gold", CurrencyType::Gold);
    updateBalance("Silver", CurrencyType::Silver);
    updateBalance("ExperiencePoints", CurrencyType::Exp);
    // Runs on every call: without the key, the present experience is set again in both
    // calculators.
    SetExperience(data.ValueInt("Experience", LevelCalculator().Expa()));
    Update(data, "TanksSlots", m_state.hangarSlots);
    Update(data, "Email", m_state.playerEmail);
    Update(data, "EmailConfirmed", m_state.playerEmailConfirmed);
    Update(data, "LastVisit", m_state.lastVisit);
    Update(data, "CurrentTank", m_state.currentVehicle);
    Update(data, "VipExpiration", m_state.vipExpireTs);
    Update(data, "NickEntered", m_state.nickEntered);
    Update(data, "NickRejected", m_state.nickRejected);
    Update(data, "DaysInARow", m_state.daysInARow);
    Update(data, "IsGameRated", m_state.rated);
    Update(data, "DailyBonusIsObtained", m_state.dailyBonusIsObtained);
    Update(data, "LastLevelUpAward", m_state.lastLevelUp);
    Update(data, "NextDayServerTime", m_state.nextDayTimestamp);
    Update(data, "EndBanTimeForJoinClan", m_state.endBanTimeForJoinClan);
    Update(data, "SendConversionAllowed", m_state.sendConversionAllowed);
    Update(data, "IsSocialActivated", m_state.socialActivated);
    // The offers are replaced as a whole, not merged with the earlier ones.
    if (const Json* offers = data.Find("TamricOffers")) m_state.tamricOffers = ProfileRecords::ReadTamricOffers(*offers);
    // Comes last because it may raise NickChanged, whose subscribers then see the other values
    // updated. On a load the name was already set by ApplyLeadingValues, so the event is not
    // raised twice.
    SetPlayerName(data.ValueString("NickName", m_state.playerName));
}

void Profile::ApplyDocumentOnlyKeys(const Json& document) {
    const JsonPrefs data(document);
    if (data.Contains("eula")) m_state.licenseAccepted = data.ValueBool("eula");
    m_state.socialActivity = ProfileRecords::ReadSocialActivity(document["SocialActivity"]);
    // Keeps the value as it was at the load: a later change set alters socialActivated alone, so
    // the two can differ.
    m_state.isSocialActivated = m_state.socialActivated;
    m_state.achievements = data.ValueObjectDict("Achievements");
    // IsNewbie takes its battle count from these statistics.
    m_battleStatistics->SetOverallStats(data.ValueObjectDict("OverallBattleStatistics"));
    m_state.launchesCount = data.ValueInt("LaunchesCount", 1);
    m_state.dailyBonusIndex = data.ValueInt("DailyBonusIndex");
    // The keys count from 1 and the flags from 0, so ClanTutorial1 sets the first flag. Only the
    // value 1 means done; a missing key or another number clears the flag.
    for (int step = 1; bool& isDone : m_state.clanTutorials) isDone = data.ValueInt(fmt::format("ClanTutorial{}", step++)) == 1;
    ApplyLanguage(document);
    // A missing or empty section keeps the awards that were read before.
    if (!data.ValueObjectDict("weeklyAwards").empty())
        m_tournamentAwards = ProfileRecords::ReadWeeklyAwards(document["weeklyAwards"]);
    m_clanNotification = document["ClanNotification"];
    if (data.Contains("isServerLogsEnabled")) {
        m_state.isServerLogsEnabled = data.ValueBool("isServerLogsEnabled");
        m_logger->Log("isServerLogsEnabled set to {}", Value(m_state.isServerLogsEnabled));
    }
}

void Profile::ApplyLists(const Json& data) {
    UpdateList(data, "DoubleExpTanks", m_state.doubleExpVehicles);
    UpdateList(data, "CompletedTutorials", m_state.accomplishedTutorials);
    UpdateList(data, "ChatSmileKits", m_state.chatSmileKits);
    UpdateList(data, "DisabledInnaps", m_state.disabledInnaps);
    if (const Json* offers = data.Find("SpecialOffers")) {
        // A present key replaces the whole list, so an empty one removes all offers.
        m_state.specialOffers.clear();
        for (const Json& offer : offers->Items()) m_state.specialOffers.push_back(std::make_shared<SpecialOffer>(offer));
    }
    if (data.Contains("DailyTasks")) ApplyDailyTasks(data["DailyTasks"]);
}

void Profile::ApplyLanguage(const Json& document) {
    const auto& languages = m_localization->AvailableLanguages();
    const SystemLanguage current = m_localization->CurrentLanguage();
    // The options know a language by its position in the available list, so the third one has
    // index 2. A missing key falls back to the current language, and so does a language that is
    // not available, on the next line.
    auto language = std::ranges::find(languages, ExtractOrDefault(document, "LanguageIndex", current));
    if (language == languages.end()) language = std::ranges::find(languages, current);
    const int index = static_cast<int>(language - languages.begin());
    // If neither language is in the list, the index just computed points past its end and must not
    // be used. An unchanged index sends nothing, so a load does not trigger a needless settings
    // change.
    if (language == languages.end() || index == m_options->LanguageIndex()) return;
    m_options->Reaction(
        Message::UISettingChange,
        SettingChange{.tab = SettingsTabs::Main, .setting = GameSettingsParameter::Language, .value = index}.ToParameters());
}

void Profile::ApplyClan(const Json& clanInfo) {
    // An empty section means that the player is in no clan. The refresh is sent only if there was
    // one to drop, so repeated loads stay quiet.
    if (clanInfo.Members().empty()) {
        if (std::exchange(m_state.clan, nullptr)) Event(Message::ClanRefresh);
    } else if (m_state.clan) {
        // The object is updated in place, so whoever shares the pointer keeps seeing the present
        // clan.
        m_state.clan->UpdateData(clanInfo);
    } else {
        m_state.clan = std::make_shared<Orv::Clan>(clanInfo, m_dataContainer, m_mainData);
    }
}

void Profile::ApplyClanChanges(const Json& clanInfo) {
    if (m_state.clan) {
        m_state.clan->UpdateData(clanInfo);
        // Has to follow the update: if the new member list lacks the player, the player has left
        // or was removed, and the clan is dropped.
        if (!m_state.clan->HasMember(ID())) m_state.clan = nullptr;
    }
    // Sent even when no clan is held; in that case the changes themselves are not applied.
    Event(Message::ClanRefresh);
}

void Profile::ApplyUnitRecords(const Json& records) {
    // An empty set is refused before the map is cleared, so the known upgrades survive it.
    if (records.Members().empty()) return m_logger->Error("No user vehicles loaded");
    // The records replace the map as a whole: a change set that names one unit of three leaves
    // only that one.
    m_state.vehiclesUpgrades.clear();
    for (const auto& [key, record] : records.Members()) {
        const std::optional<int> id = ParseInt(key);
        if (!id) {
            m_logger->Error("The unit id '{}' is no number", key);
            continue;
        }
        const Status status = m_state.vehiclesUpgrades.Set(*id, VehicleUpgrades::FromDictionary(record)).status;
        IUnitHangar* unit = m_mainData->GetUnitHangar(*id);
        // A record without a unit object still stays in the map. Comparing the status first keeps
        // ChangeStatus, and the log line, to real changes.
        if (!unit || unit->Status() == status) continue;
        m_logger->Log("Load units changes: Got change unit {}-{} status to {}", *id, unit->Name(), status);
        unit->ChangeStatus(status);
    }
}

void Profile::ApplyProductions(const Json& entries) {
    // Depends on nextDayTimestamp, so ApplyValues has to run before this on both paths.
    m_state.individualProduct = ProfileRecords::ReadProductions(entries, m_state.nextDayTimestamp);
    // With no individual productions in the game's options, the buffs stay as they were.
    if (!IGameData::Options().individualProduction.empty())
        m_state.buyingBuffs = ProfileRecords::RunningBuffs(m_state.individualProduct);
}

void Profile::ApplyDailyTasks(const Json& section) {
    // Unlike the scalar values, the section is taken as complete: a missing count becomes 0 and
    // the old tasks go, whatever the section holds.
    m_state.freeReplaces = ExtractOrDefault(section, "freeReplaces", 0);
    m_state.tasks.clear();
    for (const auto& [key, task] : section["tasks"].Members()) {
        // The key is the task's slot; an entry whose key is no number is passed over without a log
        // line.
        if (const std::optional<int> slot = ParseInt(key)) m_state.tasks.push_back(std::make_shared<Task>(*slot, task));
    }
    Event(Message::DailyTasksUpdated);
}

void Profile::ApplyLogLevels(const Json& entries) {
    for (const Json& entry : entries.Items()) {
        ChannelOptions* channel = m_logsManager->GetChannel(ExtractOrDefault(entry, "channel", ""));
        // Unknown channels are skipped, and an entry without a level sets the channel's present
        // level again.
        if (channel) channel->level.Set(ExtractOrDefault(entry, "level", channel->level.Get()));
    }
}

void Profile::HandOnUnits(const Json& data, std::optional<Json> units, std::optional<Json> weeklyAwards) {
    // A battle goes on with the loadout that it began with.
    const bool inBattle = m_sceneManager->InBattle();
    // In a battle the weapons and loadouts are nullopt, which means none were sent. Outside one, a
    // missing key gives an empty tree instead. The bonus and the current vehicle come from the
    // state, so a change set that does not name them still hands on the present values.
    ProfileDataMessage message{.units = std::move(units),
                               .coUnits = inBattle ? std::nullopt : std::optional(Json(data["CoUnits"].Members())),
                               .presets = inBattle ? std::nullopt : std::optional(Json(data["Presets"].Items())),
                               .weeklyAwards = std::move(weeklyAwards),
                               .dailyBonusIndex = m_state.dailyBonusIndex,
                               .dailyBonusIsObtained = m_state.dailyBonusIsObtained,
                               .currentVehicle = m_state.currentVehicle,
                               .blocId = JsonPrefs(data).ValueInt("BlocId", ProfileState::kNoBloc)};
    if (data.Contains("PlayerDailyChainActions")) message.dailyChainActions = data["PlayerDailyChainActions"];
    OnProfileData(message);
    // Read after OnProfileData, so the order is parsed once the units have been handed on.
    ParseUnitsOrder(data["UnitsOrder"]);
}

}  // namespace Orv
