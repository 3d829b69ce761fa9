#pragma once

#include <map>
#include <span>

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Fields;
}

namespace Orv {

class IMainData;
class IUnitBattle;

/// The order in which a room's bots take the unit classes.
struct UnitsForBotsScenario {
    void Describe(Fields& fields);
    /// Heavy past the end.
    UnitClass At(int index) const { return index < std::ssize(unitClasses) ? unitClasses[index] : UnitClass::Heavy; }

    std::vector<UnitClass> unitClasses;
};

/// The units that bots may take, and a room's way through their classes.
class BotUnitPool {
public:
    using Units = std::vector<IUnitBattle*>;

    /// Draws one of the scenarios.
    BotUnitPool(IMainData& mainData, const std::vector<UnitsForBotsScenario>& scenarios);

    /// The units of the room's group and of the scenario's next class. Every call moves the scenario on.
    Units GetAccessiblesBotUnits(int roomLevel, std::span<const int> excluded = {});
    Units GetMatchMakedBotUnits(const Units& from, std::span<const int> excluded);

private:
    int GroupOf(int roomLevel) const;

    std::map<int, Units> m_unitInfos;  ///< By vehicle group.
    UnitsForBotsScenario m_scenario;
    int m_lastSelectedUnitClass = -1;
};

}  // namespace Orv
