#pragma once

#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/launch_settings.h"

namespace Http {
class Manager;
class Request;
class Response;
}  // namespace Http

namespace Engine {
class KeyValueStore;
class Window;
class World;
}  // namespace Engine

namespace Orv {

class IThirdPartyAds;

class IAssetBundlesLoader;
class IDevelopmentData;
class ILocalization;
class ILogger;
class IMailRuData;
class IMainData;
class IProfile;
class ISceneManager;
class IUI;
class UnitsDB;

/// The product without the flags of its store.
constexpr Game ClearGameFlags(Game game) {
    return static_cast<Game>(static_cast<int>(game) &
                             ~(static_cast<int>(Game::AmazonBuild) | static_cast<int>(Game::XiaomiBuild)));
}

/// The look that bears the product's name, if there is one.
inline std::optional<Interface> ToInterface(Game game) {
    return ParseEnum<Interface>(EnumName(ClearGameFlags(game)));
}

/// Runs the start-up: options, content, clock, profile, and then the hangar and `Login`. Whatever fails ends in a message box.
///
/// The options end with `ServerDataReceived` [SummaryData, Json hangar slots, `UnitsDB`, Json daily bonus, boxed `CurrencyValue`
/// for a social sign-in].
class GameData final : public MonoSenderBase, public virtual IGameData {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool Inited() const override { return m_currentGame != Game::Undefined; }
    Game CurrentGame() const override { return m_currentGame; }
    bool ImportantUpdate() const override { return m_importantUpdate; }
    const std::string& AuthenticationKey() const override;
    const std::string& GetBundleId() const override { return m_bundleId; }
    unsigned SteamAppId() const override { return static_cast<unsigned>(m_steamAppId); }
    const std::string& PevrinAppId() const override { return m_pevrinAppId; }
    void OpenMarket() override;
    std::string HangarSceneName() const override;
    void NoFullscreenForGameroom();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void ShowCriticalError(const std::string& text) override;
    void OnMessageBoxResult(const Parameters& parameters);
    void OfferAlternativeControls() const;

    void StartInit();
    Routine WarnWhenSettingsAreNotKept();
    Routine TellOfFilesSetAside();
    /// What the box of damaged files tells, empty when nothing was damaged, and its title.
    std::pair<std::string, std::string> DamageTold() const;
    /// After a damaged or missing settings file, takes back the soldier whom the embedded server knows as this machine's,
    /// or notes who he is when he signs in by e-mail.
    void FindMachineSoldier();
    /// What the box tells of a settings file that was damaged or missing, empty when it was neither.
    std::string SettingsLossTold() const;
    Routine ReceiveServerData();
    /// Logs why the server could not be reached and asks whether to try again.
    void TellUnreachable(const std::string& error);
    /// Null, after its message box, when it cannot be made.
    std::shared_ptr<Http::Request> MakeOptionsRequest() const;
    /// These two show the fitting message box when they answer false.
    bool CheckAnswer(const Http::Response& response);
    bool TakeAnswer(const Http::Response& response);
    /// Gives the reason for a failure; nothing for a success.
    std::optional<std::string> ReadAnswer(const Json& answer);
    void CheckVersion(const Json& section);
    bool LoadServerOptions(const Json& options);
    Routine PreloadBundlesAsync(Json location);
    bool StartClock();
    void OnProfileLoaded(bool success);

    std::string m_bundleId;
    int m_steamAppId = 0;
    std::string m_pevrinAppId;

    Game m_currentGame = Game::Undefined;
    bool m_isReceiving = false;
    bool m_importantUpdate = false;
    MachineSoldier m_machineSoldier;  ///< Whom a start that lost its settings found; empty when it lost none.
    std::string m_recordRecovery;     ///< How the server brought back a record of the player that it could not read.
    std::string m_marketURL;

    LaunchSettings* m_launch = nullptr;
    UnitsDB* m_unitsDB = nullptr;
    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    IDevelopmentData* m_developmentData = nullptr;
    IAssetBundlesLoader* m_assetBundlesLoader = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    ILocalization* m_localization = nullptr;
    IUI* m_ui = nullptr;
    IMailRuData* m_pevrinData = nullptr;  ///< Null outside the web games platform.
    IThirdPartyAds* m_thirdPartyAds = nullptr;
    ILogger* m_logger = nullptr;
    ILogger* m_httpLogger = nullptr;
    Http::Manager* m_http = nullptr;
    KeyValueStore* m_store = nullptr;
    World* m_world = nullptr;
};

}  // namespace Orv
