/*
 * Builds the data a bot's unit enters battle with. The constructor picks the local player's
 * strongest unit as the yardstick; CreateUnitData then draws weapons at random, starts from the
 * unit's base settings, lets UpgradeBot add the gains of five modules, and adds the consumables'
 * deltas last. Module levels follow the strongest unit's own, plus a random extra from the
 * server's options. Without a strongest unit the modules add nothing, but the rest is still filled
 * in.
 */
#include "game/bots/roster/bot_outfitter.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/bots/roster/bot_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/profile/i_unit.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

// Endurance and Speed raise the same parameter, so a bot's moving speed gains twice, once for each
// module. For a type not listed the result is empty and UpgradeBot changes nothing.
std::vector<VehicleParameter> RaisedBy(ModuleType type) {
    using enum VehicleParameter;
    switch (type) {
    case ModuleType::Damage: return {Damage, RocketDamage};
    case ModuleType::Health: return {RoF, IRCMRoF};
    case ModuleType::Armor: return {Armor};
    case ModuleType::Endurance:
    case ModuleType::Speed: return {MovingSpeed};
    default: return {};
    }
}

int ModuleLevelSum(IUnitHangar& unit) {
    int sum = 0;
    for (const auto& module : unit.Modules().Modules()) sum += module->CurrentLevel().Whole();
    return sum;
}

}  // namespace

BotOutfitter::BotOutfitter(IMainData& mainData) : m_mainData(mainData) {
    // The choice is made once and kept for the outfitter's life, but the unit's upgrades are read
    // anew at every UpgradeBot.
    FindStrongestUnit();
}

void BotOutfitter::FindStrongestUnit() {
    // Pairs compare by level first and by module sum second. The lowest possible level lets any
    // owned unit replace the start value.
    std::pair best{std::numeric_limits<int>::min(), 0};
    for (IUnitHangar* unit : m_mainData.OwnedUnits()) {
        const std::pair strength{unit->LevelRequirement(), ModuleLevelSum(*unit)};
        // On a tie the earlier unit stays, unless the sums are 0, when the later one wins: of two
        // units at (5, 7) the first is kept, of two at (5, 0) the second.
        if (strength < best || (strength == best && best.second != 0)) continue;
        best = strength;
        m_strongestUnit = unit;
    }
    if (m_strongestUnit)
        KelDebug::Log(KelDebug::Source::Logic, "TargetUnit set to {0} with {1} upgrades", m_strongestUnit->Name(), best.second);
}

UnitData BotOutfitter::CreateUnitData(const BotController& bot, IUnitBattle& unit) const {
    Random& random = Random::Logic();
    UnitData data{.playerId = bot.ID(),
                  .playerLevel = GetAveragePlayerLevel(),
                  .unitId = unit.ID(),
                  .patternId = bot.GetSelectedConsumable(EntityType::Camouflage),
                  .decalId = bot.GetSelectedConsumable(EntityType::Decal),
                  .innerId = -bot.ID(),
                  .mainWeaponID = random.Pick(kMainForBots),
                  .secondaryWeaponID = random.Pick(kSecondaryForBots),
                  .knifeID = random.Pick(kKnifeForBots),
                  .unitBattle = &unit};
    Settings settings = unit.BaseSettings();
    using enum ModuleType;
    for (const ModuleType type : {Armor, Damage, Endurance, Health, Speed}) UpgradeBot(unit, settings, type);
    settings += GetConsumableDeltas(bot, unit.ID());
    data.TakeParameters(settings);
    return data;
}

// Levels count from 1 and the table from 0. A player's level 4 with a delta of 1 gives index 4, or
// the last index if the module has fewer levels; level 0 with a delta of 0 gives -1, and nothing
// is added.
void BotOutfitter::UpgradeBot(IUnitBattle& unit, Settings& settings, ModuleType moduleType) const {
    using enum KelDebug::Source;
    if (!m_strongestUnit) return KelDebug::Error(Logic, "Strongest unit is NULL");
    const VehicleUpgrades* upgrades = m_strongestUnit->Upgrades();
    const int playersLevel = upgrades ? upgrades->GetModuleLevel(moduleType) : 0;
    const std::vector<int>* range = LevelRange(unit.UnitClass());
    // The upper bound of the draw is exclusive, so the + 1 lets the last value come up: a range of
    // 1 to 3 yields 1, 2 or 3.
    const int delta = range ? Random::Logic().Range(range->front(), range->back() + 1) : 0;
    const std::string playersIndex = playersLevel == 0 ? "'no level'" : std::to_string(playersLevel - 1);
    KelDebug::Log(Logic, "-----------------------------------------------------------");
    KelDebug::Log(Logic, "Upgrading {0} of {1} to ({2} + {3})", EnumName(moduleType), unit.Name(), playersIndex, delta);
    KelDebug::Log(Logic, "Strongest is {0} with {1} level {2}", m_strongestUnit->Name(), EnumName(moduleType), playersIndex);
    if (range) {
        KelDebug::Log(Logic, "Values range of {0} is [{1}]; random is {2}", EnumName(unit.UnitClass()),
                      fmt::format("{}; {}", range->front(), range->back()), delta);
    }

    VehicleModule& module = unit.Modules()[moduleType];
    const int index = std::min(playersLevel - 1 + delta, module.LevelsAmount() - 1);
    if (index < 0) return KelDebug::Log(Logic, "Upgrade to level 0 is pointless");
    for (const VehicleParameter parameter : RaisedBy(moduleType)) {
        const Setting name = GetSettingName(parameter);
        const Clamper& gain = module.Levels()[index].parameters[name];
        settings[name].Summ(gain);
        KelDebug::Log(Logic, "{0}'s {1} upgraded to lvl {2} (base + {3} = {4})", unit.Name(), EnumName(moduleType), index,
                      gain.Current(), settings[name].Current());
    }
}

// Needs a strongest unit, which UpgradeBot has checked. The options are looked up by that unit's
// level requirement, not by the bot's unit.
const std::vector<int>* BotOutfitter::LevelRange(UnitClass unitClass) const {
    const auto* byClass = IGameData::Options().botUpgrades.Find(m_strongestUnit->LevelRequirement());
    const std::vector<int>* range = byClass ? byClass->Find(unitClass) : nullptr;
    // An empty list counts as none, because the caller reads its front and back.
    return range && !range->empty() ? range : nullptr;
}

Settings BotOutfitter::GetConsumableDeltas(const BotController& bot, int unitId) const {
    Settings sum;
    IUnitHangar* unit = m_mainData.GetUnitHangar(unitId);
    for (const auto& consumable : bot.Consumables()) {
        using enum EntityType;
        const EntityType type = consumable->EntityType();
        if (unit && (type == Provision || type == Decal || type == Camouflage || type == Equipment))
            sum += consumable->GetDeltas(*unit);
    }
    return sum;
}

int BotOutfitter::GetAveragePlayerLevel() const {
    double sum = 0;
    int humans = 0;
    for (const SharedPlayer& player : m_mainData.PlayerListInfo()->PlayersData()) {
        if (player->IsBot()) continue;
        sum += player->PlayerLevel();
        ++humans;
    }
    // Levels 3, 4 and 4 average to 3.67 and give 4. The test for no humans avoids a division by
    // zero.
    const int average = humans == 0 ? 0 : RoundToInt(sum / humans);
    return average < 0 ? 1 : average;
}

}  // namespace Orv
