#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/player_stat.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IPlayerListInfo;
class IProfile;

/// Passes each deed on as `StatisticsRedirect` [item]. Back in the hangar it sends `StatisticsCalculated` [result, the boxed
/// deeds, the summary].
class Statistics final : public MonoSenderBase, public IStatistics {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    float GetStatByParameter(StatisticParameter parameter) const override;
    const StatisticItems& SummaryStats() const { return m_summaryStats; }

private:
    void OnFirstFrame() override;
    void AddItem(StatisticParameter parameter, const Parameters& values);
    void TakeRecords(const Parameters& parameters);
    void WritePlayerRecord() const;
    void FinishBattle();

    std::vector<StatisticParameter> m_parametersInBattleResult;

    Container* m_services = nullptr;
    IProfile* m_profile = nullptr;
    IPlayerListInfo* m_playerList = nullptr;

    StatisticItems m_summaryStats;  ///< The deeds of the current battle, or of the last one.
    PlayerStats m_records;
    int m_playerId = -1;
    BattleResult m_lastBattleResult = BattleResult::None;
};

}  // namespace Orv
