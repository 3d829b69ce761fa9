#pragma once

#include "game/contracts/hangar/tournament_award.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/data_exchange.h"

namespace Engine {
class KeyValueStore;
class World;
}  // namespace Engine

namespace Tamric::Logger {
class UserInfoProvider;
}

namespace Orv {

class ServerClock;

struct ServerOptions;

class IAppMetrica;
struct ProfileDataMessage;
class IBank;
class IBattleStatistics;
class IDataContainer;
class IDataHandler;
class IGameData;
class ILocalization;
class ILogger;
class IMailBox;
class IMainData;
class IOffersController;
class IOptions;
class ISceneManager;
class IServerList;
class ISocialSettings;
class IStore;
class IUI;
class IUnitHangar;
class IUniversalAnaliticModule;
class IWebPageManager;
class JsonPrefs;
class LogsManager;
enum class DataKey : int;

/// Loads, changes and saves the player's profile, sets the owned units up from it, and leads from the loader to the hangar.
class Profile final : public MonoSenderBase, public virtual IProfile {
public:
    /// Seconds. An upgrade time farther from now than this is implausible.
    static constexpr double MAX_TIME_INTERVAL = 1'209'600;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool IsNewbie() const override;
    std::string Region() const override;
    std::string RegionTitle() const override;
    std::string AppGUID() override;
    void SetAppGUID(std::string guid) override;
    int EmptySlots() const override;
    CurrencyValue HangarSlotPrice() const override;
    void ClampModuleReadyTimes() override;
    Engine::Signal<>& Loaded() override { return m_loaded; }

    void SaveToServer(SaveCallback callback = nullptr) override;
    std::string PrepareForSave() const;
    /// Takes {"playerId", "timestamp", "data"}. One that lacks anything required is reported and changes nothing.
    bool LoadProfile(const Json& envelope);
    void ApplyProfileChanges(const Json& changes) override;

    void CheckBloc() override;
    bool ReturnToLogin() override;
    void CheckRankUps() override;
    void CheckDaily() override;
    void CheckRate() override;

private:
    void OnFirstFrame() override;
    void SetPlayerName(std::string name);
    void SetExperience(int expa);
    void NotifyAboutChanges();

    void OnSaveAnswered(const Http::Response& answer, const std::string& saved, std::int64_t timestamp,
                        const SaveCallback& callback);
    void SaveFinished(const Http::Response& answer, bool success, const SaveCallback& callback);

    /// The document's values up to the last that a profile cannot do without, in the server's order. What comes before a
    /// missing one stays applied; the missing one's error is the result, empty when none is missing.
    std::string_view ApplyLeadingValues(const JsonPrefs& data);
    void ApplyLoadedData(const Json& document);
    void ResetToDocumentDefaults();
    void ApplyDocumentOnlyKeys(const Json& document);
    void ApplyValues(const JsonPrefs& data);
    void ApplyLists(const Json& data);
    /// Hands the server's notices to the mail box.
    void ApplyLanguage(const Json& document);
    void ApplyClan(const Json& clanInfo);
    void ApplyClanChanges(const Json& clanInfo);
    void ApplyUnitRecords(const Json& records);
    void ApplyProductions(const Json& entries);
    void ApplyDailyTasks(const Json& section);
    void ApplyLogLevels(const Json& entries);
    /// `weeklyAwards` is a document's; a change set has none.
    void HandOnUnits(const Json& data, std::optional<Json> units, std::optional<Json> weeklyAwards);

    void OnProfileData(const ProfileDataMessage& message);
    void InitProfile(const ProfileDataMessage& message);
    void SetUpCoUnit(const Json& record);
    void SetUpPresets(const Json* records);
    void SetUpUnit(const Json& record);
    void SetUpConsumables(IUnitHangar& unit, const Json& records);
    void EquipUnit(IUnitHangar& unit);
    void ParseUnitsOrder(const Json& list);
    void CreateDefaultUnitsOrder();

    void OnUIRequest(DataKey key, const Parameters& parameters);
    void OnServerAnswer(DataKey key, const Parameters& parameters);
    void OnServerData(const Parameters& parameters);
    void OnClanAction(const Parameters& parameters);
    void OnRateGame(const Parameters& parameters);
    void OnRankUpClosed();
    /// Greets each rank that experience from outside a battle, such as a daily task's, has crossed since the last greeting.
    void GreetNewRanks();
    /// Asks for the window of one new rank, with its award.
    void GreetRank(int level);
    void LogReaction(Message message, const Parameters& parameters) const;
    void Request(DataKey key, const RequestFields& fields = {});
    void NextWindow(const Parameters& parameters) { Event(Message::LayoutRequest, parameters); }
    void LeaveLoader();
    void EnterHangar();

    bool m_debug = false;
    std::string m_appGUID;
    std::int64_t m_balanceGoldPrev = 0;  ///< As last announced, like the next.
    std::int64_t m_balanceSilverPrev = 0;
    bool m_hasPresets = false;
    Json m_clanNotification;
    std::vector<TournamentAward> m_tournamentAwards;

    std::int64_t m_lastProfileSaveTimestamp = 0;
    bool m_isSaveToServerActive = false;
    bool m_isSaveToServerRequired = false;
    std::vector<SaveCallback> m_awaitedSaveCallbacks;

    bool m_anyKeyPressed = false;
    bool m_isAtLogin = false;         ///< The start-up chain waits in the login window.
    bool m_cameThroughLogin = false;  ///< The login window was shown in this start.
    int m_starNumberRateGame = 0;
    int m_greetedLevel = 0;  ///< The highest rank whose window was asked for in this start.

    IAppMetrica* m_appMetrica = nullptr;
    IBank* m_bank = nullptr;
    IBattleStatistics* m_battleStatistics = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    IGameData* m_gameData = nullptr;
    ILocalization* m_localization = nullptr;
    ILogger* m_logger = nullptr;
    LogsManager* m_logsManager = nullptr;
    IMailBox* m_mailBox = nullptr;
    IMainData* m_mainData = nullptr;
    IOffersController* m_offersController = nullptr;
    IOptions* m_options = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IServerList* m_serverList = nullptr;
    ISocialSettings* m_socialSettings = nullptr;
    IStore* m_store = nullptr;
    IUI* m_ui = nullptr;
    IUniversalAnaliticModule* m_universalAnalitic = nullptr;  ///< Null in a build without one.
    Tamric::Logger::UserInfoProvider* m_userInfoFoLogger = nullptr;
    IWebPageManager* m_webPageManager = nullptr;
    Engine::KeyValueStore* m_prefs = nullptr;
    Engine::World* m_world = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
    const ServerClock* m_serverClock = nullptr;
    Engine::Signal<> m_loaded;
};

}  // namespace Orv
