/*
 * Gathers the figures for the result window. The result, players and VIP state are taken at
 * construction, while place, level and experience are read when asked, so the profile and the
 * player list must outlive the summary.
 */
#include "game/battle/statistics/statistics_summary.h"

#include "engine/storage/key_value_store.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/profile/i_profile.h"

namespace Orv {

StatisticsSummary::StatisticsSummary(BattleResult result, const IProfile& profile, IPlayerListInfo& playerList)
    : battleResult(result),
      players(playerList.PlayersData()),
      isVip(profile.IsVip()),
      m_profile(profile),
      m_playerList(playerList) {}

int StatisticsSummary::Place() const {
    return m_playerList.Pedestal();
}

int StatisticsSummary::Level() const {
    return m_profile.LevelCalculator().Level();
}

Clamper StatisticsSummary::Exp() const {
    return m_profile.LevelCalculator().Clamper();
}

int StatisticsSummary::PreviousExp(KeyValueStore& store) const {
    constexpr auto kKey = "Exp_Previous";
    // Read before it is overwritten, so each call moves the mark: with 400 stored and 650 now, the
    // first call returns 400 and the next 650.
    const int previous = store.GetInt(kKey);
    store.SetInt(kKey, CurrentExp());
    return previous;
}

}  // namespace Orv
