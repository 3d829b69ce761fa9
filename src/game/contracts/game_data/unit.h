#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "game/contracts/battle/award_parameter.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/profile/status.h"

namespace Orv {

/// The attribute that a module parameter raises; `None` for those that raise none.
Setting GetSettingName(VehicleParameter parameter);

/// One kind of upgrade module: what it raises and what its levels cost.
struct UnitModuleInfo {
    /// In silver; 0 past the last level.
    CurrencyValue GetPrice(int levelIndex) const;

    ModuleType type = ModuleType::None;
    VehicleParameter primary = VehicleParameter::None;
    VehicleParameter secondary = VehicleParameter::None;
    Decimal priceRatio = 1;
    std::vector<std::int64_t> prices;
};

/// The upgrade modules that units have. A level outside a table counts as its nearest one.
struct UnitModulesInfo {
    /// In gold.
    CurrencyValue GetSpeedupPrice(int levelIndex) const;
    /// Minutes.
    float GetInventionTime(int levelIndex) const;

    OrderedMap<ModuleType, UnitModuleInfo> modules;
    std::vector<Decimal> speedupPrices;
    std::vector<float> inventionTime;
};

/// What one level of a module gives one unit, in all.
struct UnitUpgrade {
    float primary = 0;    ///< In the unit of the module's primary parameter.
    float secondary = 0;  ///< In the unit of the module's secondary parameter.
};

using UnitUpgrades = std::vector<UnitUpgrade>;

/// How a unit comes back after it has died.
struct UnitRespawnData {
    CurrencyValue instantRespawnPrice;
    CurrencyValue respawnPrice;
    int respawnTimer = 0;  ///< Seconds.
    int maxRespawns = 0;
    bool isEnabled = true;
    float priceMultiply = 0;  ///< A factor on the price.
    bool isRefillCoUnitWhenDestroyed = true;
    bool isRefillCoUnitWhenMasterUnitDestroyed = true;
};

/// The catalogue's record of a soldier or vehicle.
struct Unit {
    /// Empty for a module that the server sent no levels of.
    UnitUpgrades GetUpgrades(ModuleType type) const { return upgrades.ValueOr(type, {}); }
    float GetMinLevelDamage() const { return settings[Setting::Damage].Min(); }
    /// With every module at its last level.
    float GetMaxLevelDamage() const;

    int id = -1;
    std::string name = "no_name";
    float treeVerticalPosition = 0;  ///< In units of one row; rows down the research tree.
    int group = -1;                  ///< The tier that matchmaking goes by.
    GameFaction bloc = GameFaction::SDT;
    int level = -1;  ///< The player level that it needs.
    Status status = Status::Locked;
    bool isHidden = true;
    bool isPremium = false;
    bool ignoreCritHits = false;
    bool isComingSoon = false;
    int maxSilverShells = 0;
    int maxGoldShells = 0;
    CurrencyValue buyPrice;
    CurrencyValue sellPrice;
    CurrencyValue researchPrice;
    Settings settings;
    std::vector<const Unit*> unlocks;
    OrderedMap<ModuleType, UnitUpgrades> upgrades;
    const UnitModulesInfo* modulesInfo = nullptr;
    std::vector<AwardParameter> awardParameters;
    UnitRespawnData respawnData;
    std::optional<OrderedMap<int, int>> maxConsumablesCapacities;  ///< By consumable id.
};

}  // namespace Orv
