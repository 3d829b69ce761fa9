/*
 * Sorts the finished, non-premium units by vehicle group and hands out candidates for a bot. A
 * request turns the room level into a group, steps to the scenario's next class and filters by it.
 */
#include "game/bots/roster/bot_unit_pool.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"

namespace Orv {
namespace {

constexpr int kNewbieGroup = 100;

}  // namespace

void UnitsForBotsScenario::Describe(Fields& fields) {
    fields.Optional("unitClasses", unitClasses);
}

BotUnitPool::BotUnitPool(IMainData& mainData, const std::vector<UnitsForBotsScenario>& scenarios) {
    for (IUnitHangar* unit : mainData.Units()) {
        if (!unit->IsUnderdone() && !unit->IsPremium()) m_unitInfos[unit->VehicleGroup()].push_back(unit);
    }
    if (!scenarios.empty()) m_scenario = Random::Logic().Pick(scenarios);
}

int BotUnitPool::GroupOf(int roomLevel) const {
    // The map is sorted, so its last key is the highest group: with groups up to 4, room level 7
    // gives 4. A group missing in between is not bridged and ends in the error below.
    return Clamp(roomLevel == kNewbieGroup ? 1 : roomLevel, 1, m_unitInfos.empty() ? 1 : m_unitInfos.rbegin()->first);
}

BotUnitPool::Units BotUnitPool::GetAccessiblesBotUnits(int roomLevel, std::span<const int> excluded) {
    const auto group = m_unitInfos.find(GroupOf(roomLevel));
    if (group != m_unitInfos.end()) return GetMatchMakedBotUnits(group->second, excluded);
    Log::Error("Can't take bot by room level {}", GroupOf(roomLevel));
    return {};
}

BotUnitPool::Units BotUnitPool::GetMatchMakedBotUnits(const Units& from, std::span<const int> excluded) {
    // Starting from -1, the first call reads entry 0.
    ++m_lastSelectedUnitClass;
    if (m_scenario.unitClasses.empty()) return {};
    // The scenario's class comes first, then the others as fallbacks; the first with a unit that
    // is not excluded wins.
    for (const UnitClass wanted :
         {m_scenario.At(m_lastSelectedUnitClass), UnitClass::Heavy, UnitClass::Medium, UnitClass::Light}) {
        Units units;
        std::ranges::copy_if(from, std::back_inserter(units), [&](const IUnitBattle* unit) {
            return unit->UnitClass() == wanted && std::ranges::find(excluded, unit->ID()) == excluded.end();
        });
        if (!units.empty()) return units;
    }
    return {};
}

}  // namespace Orv
