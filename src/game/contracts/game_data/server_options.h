#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/contracts/profile/money.h"

namespace Orv {

class Clans;
class ClanSettings;
class Production;

/// The rules that a battle is fought by.
ENUM(GameMode, Unknown, Deathmatch, Team);

/// A map that the server knows.
struct BKMapInfo {
    int id = 0;
    int level = 0;
    bool enabled = true;
};

/// A link to one of the game's communities.
struct SocialPlatformSettings {
    std::string name;
    std::string icon;
    std::string url;
    std::string linkText;  ///< A text key.

    std::string ToString() const { return name + ": " + icon + " " + url + " " + linkText; }
};

/// One provider of rewarded videos.
struct AdsVideoSetting {
    std::string typeAdsService;
    int priority = 0;  ///< The lowest is asked first.
    std::string appID;
    std::string adsUnitID;
};

/// Another game that this one advertises.
struct GameOffer {
    std::string id;
    bool enabled = false;
    std::string displayName;
    std::string bundleId;
    std::string url;
    std::optional<Price> price;  ///< The award for installing it.
};

/// One condition under which a bot uses a consumable.
struct TacticalExpressionModel {
    std::string type;
    std::string op;
    int value = 0;
};

/// The game-wide values that the server sends at start-up. Until it has, they stand as below. A `Json` member is a section that
/// its own service reads.
struct ServerOptions {
    std::int64_t battlesAsNewbie = 5;
    int maxPlayers = 10;
    std::vector<int> beginnerBuffs;
    float battleDuration = 300;  ///< Seconds.
    int baseCaptureTime = 60;    ///< Seconds.
    std::vector<int> baseCaptureBuffs;
    int maxPing = 300;                  ///< Milliseconds.
    int maxMasterPing = 300;            ///< Milliseconds.
    float pingDetectionPeriod = 8;      ///< Seconds.
    float pingDetectionInterval = 1;    ///< Seconds.
    float shellHitSyncInterval = 0.3f;  ///< Seconds.
    int timeBeforeCleaningUnits = 10;   ///< Seconds.
    int playerSandboxLevel = 6;
    bool isReconnectEnabled = true;
    bool stateAlterMobileControl = false;
    std::vector<GameMode> gameModes;
    std::vector<BKMapInfo> mapsList;
    std::vector<MatchmakerRule> matchmakerRules;
    Json selectionOfMaster;
    Json awards;

    std::string connectionProtocol = "Udp";
    float keepAliveInBackground = 60;  ///< Seconds.
    int battlePausesCountAllowed = 0;

    bool isBotsEnabled = true;
    int numberOfAllowedRespawnsBot = 0;
    std::int64_t respawnBotIfCountBattleMore = 0;
    int shellDefaultIdForBots = 1;
    int minBotCount = 1;
    int maxBotCount = 3;
    float targetHumanChance = 0;  ///< 0 to 1: the chance that a bot picks a human for its target.
    /// By the level of the player's best unit and the bot's class: the least and most module levels that the bot is ahead.
    OrderedMap<int, OrderedMap<UnitClass, std::vector<int>>> botUpgrades;
    OrderedMap<int, int> weightsOfChoiceConsumablesBots;                            ///< By consumable id.
    OrderedMap<int, std::vector<TacticalExpressionModel>> useConsumablesBotsModel;  ///< By consumable id.

    int levelUpAwardCoefficientSilver = 0;
    float levelUpAwardCoefficientGold = 0;  ///< Gold for each level reached.
    bool isAwardForRateGameEnabled = false;
    std::optional<Price> awardForRateGame = Price{5000, PriceCurrency::Silver};
    std::optional<Price> changeNickPrice = Price{10, PriceCurrency::Gold};
    int dailyTasksFreeReplaces = 0;
    OrderedMap<int, std::shared_ptr<Production>> individualProduction;
    bool isSpecialOffersEnabled = false;
    int maxOffersToShow = 0;
    Json products;
    Json bankOffersList;
    Json vehicleOffersList;
    Json coUnitsOffersList;
    Json decalOffersList;
    Json patternOffersList;
    Json vipsOffersList;

    Json socialPrices;
    Json socialGroups;
    Json vkImagesAchievements;
    Json vkImagesLevels;
    std::vector<SocialPlatformSettings> socialPlatforms;
    std::vector<GameOffer> gamesOffers;
    int maxAdsWatches = 0;
    std::vector<AdsVideoSetting> adsVideoSettings;
    Json interstitialAds;  ///< The settings of each service, by its name.

    Json smileKitPrices;
    int chatMinAccessLevel = 3;
    int chatMinComplainLevel = 9;
    bool chatIsComplaintsEnabled = true;
    int chatModeratorAvailableBanTime = 3600;  ///< Seconds.

    Json tournamentAwards;
    std::int64_t weeklyTournamentEndTime = 0;  ///< Unix seconds.
    std::shared_ptr<ClanSettings> clanSettings;
    std::shared_ptr<Clans> clans;
};

}  // namespace Orv
