#pragma once

#include <array>

#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/profile/level_calculator.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/social/social_action.h"

namespace Orv {

class Clan;
class Task;
class PurchasedProduction;
struct SpecialOffer;

/// What a player may do in the chat.
ENUM(PlayerPrivileges, None, Moderator, Administrator);

/// How far the player has followed the advertisement of another game.
ENUM(TamricOffersStatus, Clicked, Installed);

/// What the client knows of the player. Times are Unix seconds.
struct ProfileState {
    static constexpr int kNoBloc = -1;

    int id = 0;
    std::string playerName;
    std::string playerEmail;
    bool playerEmailConfirmed = false;
    std::string countryCode;
    PlayerPrivileges playerPrivilege = PlayerPrivileges::None;
    int blocId = kNoBloc;  ///< A `GameFaction`.
    bool licenseAccepted = false;
    bool nickEntered = false;
    bool nickRejected = false;
    bool newUser = false;
    bool skipLogin = false;
    bool sendConversionAllowed = false;
    bool isServerLogsEnabled = false;

    Currency balance;
    LevelCalculator levelCalculator;
    LevelCalculator levelCalculatorMine;  ///< The hangar screen's own.
    int lastLevelUp = 1;                  ///< The last level whose award was taken.
    std::int64_t vipExpireTs = 0;

    bool inited = false;
    int hangarSlots = 3;
    int startSlots = 0;
    int purchaseableSlots = 10;
    int currentVehicle = 0;
    OrderedMap<int, VehicleUpgrades> vehiclesUpgrades;
    std::vector<int> doubleExpVehicles;
    Presets presets;

    int battleAmount = 0;
    int launchesCount = 0;
    int daysInARow = 0;
    double lastVisit = 0;  ///< Unix seconds of the last visit, as the server stamped it.
    std::int64_t nextDayTimestamp = 0;
    int dailyBonusIndex = 0;
    bool dailyBonusIsObtained = false;
    bool rated = false;
    Json achievements = Json::Object();
    std::vector<int> accomplishedTutorials;
    bool battleTutorialPending = false;  ///< Set only by a test profile, until the battle tutorial is finished.
    std::array<bool, 5> clanTutorials{};

    std::shared_ptr<Clan> clan;
    bool isLeader = false;
    int endBanTimeForJoinClan = 0;
    std::vector<std::string> chatSmileKits;
    std::string lastChatMessage;
    std::vector<SocialAction> socialActivity;
    bool socialActivated = false;
    bool isSocialActivated = false;  ///< As it was when the profile was loaded.
    OrderedMap<std::string, TamricOffersStatus> tamricOffers;

    std::vector<std::shared_ptr<SpecialOffer>> specialOffers;
    std::vector<std::string> disabledInnaps;
    std::vector<std::shared_ptr<PurchasedProduction>> individualProduct;
    std::vector<int> buyingBuffs;
    int freeReplaces = 0;
    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace Orv
