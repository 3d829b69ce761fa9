#pragma once

#include "game/contracts/battle/request_scores_type.h"
#include "game/contracts/battle/statistic_parameter.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

enum class RatingArea : int;
enum class RatingPeriod : int;
struct Ratings;
struct RatingsPlaces;

/// Collects what the local player does in a battle, from `StatisticUpdate` and `UnitBattleGot`. It also answers
/// `DataRequest` [UI, PlayerStat, int player id] with a card, and [UI, GetScore, cause] with the leaderboards.
class IStatistics : public virtual ISender, public virtual ISubscriber {
public:
    /// The battle's sum so far; 0 when nothing of the kind has happened.
    virtual float GetStatByParameter(StatisticParameter parameter) const = 0;

    bool RatingsAvailable() const { return true; }
    /// Both are of the last answer, and null when it had none.
    virtual std::shared_ptr<Ratings> GetRatings(RatingArea area, RatingPeriod period) const = 0;
    virtual std::shared_ptr<RatingsPlaces> GetRatingsPlaces() const = 0;
    /// Asks the server for the leaderboards, which then open in the rating window; only after the hangar's tutorial.
    virtual void RequestScores(RequestScoresType cause) = 0;
};

}  // namespace Orv
