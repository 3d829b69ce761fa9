#pragma once

#include "game/contracts/battle/i_battle_statistics.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IPlayerListInfo;
class ISceneManager;
struct ShellHitInfo;

/// Counts from the battle's events, and adds each battle to the totals once.
class BattleStatisticsManager final : public MonoSenderBase, public IBattleStatistics {
public:
    BattleStatisticsManager();

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    OrderedMap<std::string, int>& BattleStats() override { return m_battle; }
    const OrderedMap<std::string, std::uint64_t>& OverallBattleStats() const override { return m_overall; }
    void SetOverallStats(const Json& counters) override;
    void SetOtherBattleStats(IBattleController& battle) override;
    void CalcOverallBattleStatistics(bool victory) override;
    void ResetBattleStats() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDamage(const ShellHitInfo& hit);
    void OnKill(const ShellHitInfo& hit);
    void MarkProperEnd();
    void TakeMainValues(const Parameters& parameters);
    int MyId() const;

    Container* m_services = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IPlayerListInfo* m_playerList = nullptr;

    OrderedMap<std::string, int> m_battle;
    OrderedMap<std::string, std::uint64_t> m_overall;
    bool m_calculated = false;  ///< This battle is in the totals.
    int m_killsInARow = 0;      ///< Goes on from one battle to the next.
};

}  // namespace Orv
