/*
 * Answers price, time and damage questions from the unit catalogue's tables. Level indexes count
 * from 0, and the tables differ in what an index outside them means: speedup prices and invention
 * times fall back on the nearest level, while a module's own price becomes a default value.
 */
#include "game/contracts/game_data/unit.h"

#include <algorithm>

namespace Orv {
namespace {

// For three entries, index 7 gives the third and -1 the first. The empty case must be tested
// first, as `std::clamp` needs a lower bound no higher than the upper one.
template <class T>
T AtNearest(const std::vector<T>& table, int index) {
    return table.empty() ? T{} : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

Setting GetSettingName(VehicleParameter parameter) {
    switch (parameter) {
    case VehicleParameter::Armor: return Setting::Armor;
    case VehicleParameter::Damage: return Setting::Damage;
    case VehicleParameter::MovingSpeed: return Setting::MovingSpeed;
    case VehicleParameter::RoF: return Setting::RPM;
    case VehicleParameter::RocketDamage: return Setting::TurretSpeed;
    case VehicleParameter::IRCMRoF: return Setting::TurnSpeed;
    case VehicleParameter::HP: return Setting::HP;
    case VehicleParameter::Mass: return Setting::Mass;
    default: return Setting::None;
    }
}

CurrencyValue UnitModuleInfo::GetPrice(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= std::ssize(prices)) return {};
    return {CurrencyType::Silver, priceRatio * prices[levelIndex]};
}

CurrencyValue UnitModulesInfo::GetSpeedupPrice(int levelIndex) const {
    return {CurrencyType::Gold, AtNearest(speedupPrices, levelIndex)};
}

float UnitModulesInfo::GetInventionTime(int levelIndex) const {
    return AtNearest(inventionTime, levelIndex);
}

// Adds only the last level of each module, since a level's figures are totals, not steps. A
// minimum of 50, with last levels of 30 as one module's primary and 5 as another's secondary,
// gives 85. `modulesInfo` must be set once any module has levels.
float Unit::GetMaxLevelDamage() const {
    float damage = GetMinLevelDamage();
    for (const auto& [type, levels] : upgrades) {
        if (levels.empty()) continue;
        const UnitModuleInfo& module = modulesInfo->modules.At(type);
        if (module.primary == VehicleParameter::Damage) {
            damage += levels.back().primary;
        } else if (module.secondary == VehicleParameter::Damage) {
            damage += levels.back().secondary;
        }
    }
    return damage;
}

}  // namespace Orv
