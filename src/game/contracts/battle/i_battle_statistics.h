#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

class IBattleController;

/// Named counters of the local player, for the current battle and over all battles.
class IBattleStatistics : public virtual ISender, public virtual ISubscriber {
public:
    /// Callers read and write these directly.
    virtual OrderedMap<std::string, int>& BattleStats() = 0;
    virtual const OrderedMap<std::string, std::uint64_t>& OverallBattleStats() const = 0;

    /// Loads the overall counters from the profile's document.
    virtual void SetOverallStats(const Json& counters) = 0;
    /// Takes the values that are known only at the end of a battle.
    virtual void SetOtherBattleStats(IBattleController& battle) = 0;
    virtual void CalcOverallBattleStatistics(bool victory) = 0;
    virtual void ResetBattleStats() = 0;
};

}  // namespace Orv
