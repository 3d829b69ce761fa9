#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/inject/lifecycle.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IMainData;
class IUnitHangar;

/// Counts the lives that the local player's installed units have left in this battle.
class UnitSelectController final : public IInitializable {
public:
    void Inject(Container& services) override;
    void Initialize() override;

    bool HasLifeUnit(const IUnitHangar& unit) const;
    /// 0 for a unit that is not installed.
    int GetUnitLifes(int unitID) const { return m_units.ValueOr(unitID, {}).lives; }
    /// It has been taken more than once.
    bool NeedRespawnUnit(int unitID) const { return m_units.ValueOr(unitID, {}).timesTaken > 1; }
    /// At least one unit has.
    bool AllUnitsHasLife() const { return GetFirstAliveUnit() != nullptr; }
    /// In the player's order; null when there is none.
    IUnitHangar* GetFirstAliveUnit() const;
    /// Uses up one life. Null and units that are not installed are ignored.
    void SelectUnit(const IUnitHangar* unit);

    /// Gives the unit's id.
    Signal<int> OnUnitSelected;

private:
    /// The lives that one unit has left, and how often it was taken.
    struct Stock {
        int lives = 0;
        int timesTaken = 0;
    };

    IMainData* m_mainData = nullptr;
    OrderedMap<int, Stock> m_units;  ///< By unit id.
};

}  // namespace Orv
