#pragma once

#include "engine/core/date_time.h"
#include "game/contracts/game_data/server_clock.h"
#include "game/contracts/game_data/server_options.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The product; the two high values are flags of the store that it was built for.
ENUM(Game, Undefined = 0, Brakmoor = 1, AmazonBuild = 65536, XiaomiBuild = 131072, BrakmoorAmazon = 65537);

/// The look of the game, which also names its resource folder.
ENUM(Interface, Undefined = -1, Selvane = 0);

/// Carries the client from launch to the hangar, and then serves the game-wide values. The static members belong to the running
/// world, and work without the service too.
class IGameData : public virtual ISender, public virtual ISubscriber {
public:
    static constexpr int AccountManagementMinLevel = 4;
    static constexpr float AutoAimThreshold = 1.5f;  ///< Seconds before the aim helps towards the same target again.
    static constexpr GameMode DefaultGameMode = GameMode::Team;

    virtual bool Inited() const = 0;
    virtual Game CurrentGame() const = 0;
    /// The server demands a newer client.
    virtual bool ImportantUpdate() const = 0;
    /// What requests are signed with.
    virtual const std::string& AuthenticationKey() const = 0;
    virtual const std::string& GetBundleId() const = 0;
    virtual unsigned SteamAppId() const = 0;
    virtual const std::string& PevrinAppId() const = 0;
    /// Opens the game's store page.
    virtual void OpenMarket() = 0;
    /// The hangar that fits the season and the player's VIP state.
    virtual std::string HangarSceneName() const = 0;

    /// Null while there is no service.
    static IGameData* Instance();
    static ServerOptions& Options();
    static bool ServerDataReceived();
    static bool AdsIsEnabled();
    static float BattleDuration() { return Options().battleDuration; }
    /// Milliseconds.
    static int MaxPing(bool isMasterClient) { return isMasterClient ? Options().maxMasterPing : Options().maxPing; }
    /// The camouflage offers, then the decal offers.
    static Json ConsumableOffers();

    static GameMode Mode();
    /// A mode that the server does not allow gives way to the first that it does. A change is announced.
    static void SetMode(GameMode mode);
    static bool IsTeamMode() { return Mode() == GameMode::Team; }

    static Interface CurInterface() { return Interface::Selvane; }
    static std::string GetInterfaceShortName(Interface variant);
    static std::string InterfaceShortName() { return GetInterfaceShortName(CurInterface()); }

    static ServerClock& Clock();
    /// Server seconds since the start of 1971: the base of "timestamp" fields and of module ready times.
    static double CurrentTimeStamp() { return Clock().CurrentTimeStamp(); }
    /// Server seconds since the start of 1970: the base of all other end times.
    static double CorrectedCurrentTimeStamp() { return Clock().CorrectedCurrentTimeStamp(); }
    static DateTime UnixTimeStampToDateTime(double seconds) { return DateTime::Utc(seconds); }
    static double DateTimeToUnixTimeStamp(const DateTime& moment) { return std::floor(moment.ToUnix()); }
    /// True for the first call of each day.
    static bool IsFirstLaunchTodayApp();

    /// Forgets the chosen server and shows a box whose only way out is to quit. `text` is a text key or a text.
    static void CriticalError(const std::string& text);
    static void QuitGame();

protected:
    static void SetInstance(IGameData& instance);
    static void SetServerDataReceived();
    static void ForgetChosenServer();

private:
    virtual void ShowCriticalError(const std::string& text) = 0;
};

}  // namespace Orv
