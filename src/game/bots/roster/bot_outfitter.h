#pragma once

#include "game/contracts/battle/unit_data.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

class BotController;
class IMainData;
class IUnitHangar;

/// Makes up the loadouts of bots, which own nothing: from the catalogue, measured against the local player's strongest unit.
class BotOutfitter {
public:
    static constexpr std::array kMainForBots{10000, 10003, 10004, 10007, 10008, 10801, 10301, 10400, 10403};
    static constexpr std::array kSecondaryForBots{11000};
    static constexpr std::array kKnifeForBots{12000};

    explicit BotOutfitter(IMainData& mainData);

    UnitData CreateUnitData(const BotController& bot, IUnitBattle& unit) const;
    /// Adds one module's gains to the settings.
    void UpgradeBot(IUnitBattle& unit, Settings& settings, ModuleType moduleType) const;
    Settings GetConsumableDeltas(const BotController& bot, int unitId) const;
    /// Of the humans; 0 when there are none.
    int GetAveragePlayerLevel() const;

private:
    void FindStrongestUnit();
    /// The server's least and most levels that a bot of the class gets above the strongest unit's; null when it gives none.
    const std::vector<int>* LevelRange(UnitClass unitClass) const;

    IMainData& m_mainData;
    IUnitHangar* m_strongestUnit = nullptr;
};

}  // namespace Orv
