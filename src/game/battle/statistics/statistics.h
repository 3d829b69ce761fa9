#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/player_stat.h"
#include "game/contracts/battle/request_scores_type.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/ratings/ratings.h"

namespace Engine {
class KeyValueStore;
class World;
}  // namespace Engine

namespace Orv {

class IPlayerListInfo;
class IProfile;
class IUI;

/// Passes each deed on as `StatisticsRedirect` [item]. Back in the hangar it sends `StatisticsCalculated` [result, the boxed
/// deeds, the summary]. Outside battle it fetches player cards and leaderboards for the screens.
class Statistics final : public MonoSenderBase, public IStatistics {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    float GetStatByParameter(StatisticParameter parameter) const override;
    const StatisticItems& SummaryStats() const { return m_summaryStats; }

    std::shared_ptr<Ratings> GetRatings(RatingArea area, RatingPeriod period) const override;
    std::shared_ptr<RatingsPlaces> GetRatingsPlaces() const override { return m_places; }
    void RequestScores(RequestScoresType cause) override;
    /// From this week's board of the region; 0 for a player who is not on it.
    int GetScoreForPlayerId(int playerId) const;

private:
    void OnFirstFrame() override;
    void AddItem(StatisticParameter parameter, const Parameters& values);
    void TakeRecords(const Parameters& parameters);
    void WritePlayerRecord() const;
    void FinishBattle();

    void OnStandingsRequest(const Parameters& request);
    void ShowCard(const Parameters& response) const;
    void ShowRatings(const Parameters& response);
    void ReadRatings(const Json& stats);
    /// Compares the player's places with those seen last time, and stores them for the next.
    std::shared_ptr<RatingsPlaces> TakePlaces() const;

    std::vector<StatisticParameter> m_parametersInBattleResult;

    Container* m_services = nullptr;
    World* m_world = nullptr;
    KeyValueStore* m_store = nullptr;
    IProfile* m_profile = nullptr;
    IPlayerListInfo* m_playerList = nullptr;
    IUI* m_ui = nullptr;

    StatisticItems m_summaryStats;  ///< The deeds of the current battle, or of the last one.
    PlayerStats m_records;
    int m_playerId = -1;
    BattleResult m_lastBattleResult = BattleResult::None;

    int m_requestPlayerId = -1;
    RequestScoresType m_requestScoresType = RequestScoresType::None;
    Ratings::ByPeriod m_ratingsByPeriod;
    std::shared_ptr<RatingsPlaces> m_places;
};

}  // namespace Orv
