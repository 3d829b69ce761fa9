#pragma once

#include "game/contracts/battle/statistic_parameter.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Collects what the local player does in a battle, from `StatisticUpdate` and `UnitBattleGot`.
class IStatistics : public virtual ISender, public virtual ISubscriber {
public:
    /// The battle's sum so far; 0 when nothing of the kind has happened.
    virtual float GetStatByParameter(StatisticParameter parameter) const = 0;
};

}  // namespace Orv
