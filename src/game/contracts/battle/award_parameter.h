#pragma once

#include "game/contracts/battle/statistic_parameter.h"
#include "game/contracts/profile/money.h"

namespace Orv {

/// What one unit of a battle statistic pays.
struct AwardParameter {
    /// Zero for a currency that it does not pay.
    Decimal operator[](CurrencyType currency) const;

    StatisticParameter parameterType = StatisticParameter::None;
    std::vector<CurrencyValue> award;
};

/// Reads a list of {"parameter", "awardForStats"}.
std::vector<AwardParameter> GetAwardParameters(const Json& rules);

}  // namespace Orv
