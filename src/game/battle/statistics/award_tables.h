#pragma once

#include <functional>

#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/battle/award_parameter.h"
#include "game/contracts/battle/i_awards.h"
#include "game/contracts/battle/statistic_item.h"

namespace Orv {

/// The server's rules for what a battle pays.
class AwardTables {
public:
    /// Reads the options' section "Awards".
    explicit AwardTables(const Json& section);

    const OrderedMap<StatisticParameter, AwardParameter>& AwardsDictionary() const { return m_awards; }

    /// What a unit changes in the award of its deeds: its own rules, where it has any, and the factor of its experience.
    struct UnitTerms {
        OrderedMap<StatisticParameter, AwardParameter> rules;
        float factor = 1;  ///< Multiplies every currency that its deeds pay.
    };
    /// Finds the unit of a deed, once for each unit; null for none.
    using FindUnit = std::function<const UnitTerms*(int unitId)>;
    /// What the deeds pay in each of the currencies, before any ratio. A deed of no unit (-1), the battle's own, and one of
    /// a unit that `findUnit` does not know pay nothing.
    BattleAccount::Values BasePoints(const std::vector<CurrencyType>& currencies, const StatisticItems& deeds,
                                     const FindUnit& findUnit) const;

    /// Fills in the earnings by the client's own reckoning, for a battle whose report got no answer.
    void Estimate(const BattleAccount::Values& basePoints, const StatisticItems& deeds, StatisticsSummary& summary) const;
    /// Fills them in from what the server has paid, which includes the bonus of a VIP.
    void TakePaid(const ServerAwards& server, StatisticsSummary& summary) const;

private:
    double CalculateRatio(const StatisticItems& deeds) const;

    OrderedMap<StatisticParameter, AwardParameter> m_awards;
    OrderedMap<StatisticParameter, float> m_ratios;
    OrderedMap<CurrencyType, float> m_currencyRatios;
    OrderedMap<CurrencyType, float> m_vipRatios;
};

/// Works out the rest of an account from its earnings: the costs, the clan's share in percent if there is a clan, and the totals.
void Settle(BattleAccount& account, const ServerAwards& server, std::optional<int> clanFee);

}  // namespace Orv
