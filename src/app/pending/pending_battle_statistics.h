/*
 * Keeps no counters of its own: updates are ignored, and the two maps that can be read come from
 * Nothing, which holds one object per type for the whole program.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/battle/i_battle_statistics.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingBattleStatistics final : public SenderBase, public SubscriberBase, public IBattleStatistics {
public:
    // The map is writable and is the same object on each call, so a change made through this
    // reference shows up for later callers.
    OrderedMap<std::string, int>& BattleStats() override { return Nothing<OrderedMap<std::string, int>>(); }
    const OrderedMap<std::string, std::uint64_t>& OverallBattleStats() const override {
        return Nothing<OrderedMap<std::string, std::uint64_t>>();
    }
    void SetOverallStats(const Json& counters) override {}
    void SetOtherBattleStats(IBattleController& battle) override {}
    void CalcOverallBattleStatistics(bool victory) override {}
    void ResetBattleStats() override {}
};

}  // namespace Orv
