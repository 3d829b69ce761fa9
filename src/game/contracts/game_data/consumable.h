#pragma once

#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/params_placement.h"

namespace Orv {

class ICoUnit;
struct Unit;

/// What a consumable costs on some units and weapons.
struct ConsumablePriceInfo {
    std::string name;
    std::vector<int> units;  ///< Ids of units and of weapons.
    CurrencyValue price{CurrencyType::None, 0};
    CurrencyValue sellPrice{CurrencyType::None, 0};
    bool useDamageCalculatedPrice = false;
    float minDamageMultiplier = 1;  ///< A factor on the price for the weakest unit.
    float maxDamageMultiplier = 1;  ///< A factor on the price for the strongest unit.
    float sellMultiplier = 1;       ///< A factor on the price that selling pays.
};

/// The catalogue's record of anything that a unit carries and uses: ammunition, equipment, devices, attachments, body kits.
struct Consumable : ImprovableAbstract {
    using ImprovableAbstract::ImprovableAbstract;

    int id = 0;
    std::string name;
    std::string description;
    ConsumableType type = ConsumableType::None;
    ImpactType impactType = ImpactType::Permanent;
    EntityType entityType = EntityType::None;
    bool isHidden = false;
    bool isVip = false;
    bool isClansOnly = false;
    bool isComingSoon = false;
    bool calcFromBaseSettings = false;  ///< The attributes are fractions of the carrier's own, and not amounts.
    SetType setType = SetType::Fixed;
    float setAmount = 1;  ///< Items in one bought set.
    int levelRequirement = 0;
    int lifetime = 0;              ///< Seconds; 0 is for ever.
    int blockIfEnemyInRadius = 0;  ///< Metres.
    ParamsPlacement paramsPlacement;
    std::vector<const BuffData*> buffs;
    std::vector<const BuffData*> blockBuffs;
    std::vector<const BuffData*> destroyBuffs;
    std::vector<const Unit*> units;  ///< Empty fits every unit.
    std::vector<ICoUnit*> coUnits;
    std::vector<CritZoneType> critZonesTypes;
    std::vector<ConsumablePriceInfo> prices;
};

}  // namespace Orv
