/*
 * Reads what battle statistics pay from JSON rules, and looks up the amount for one currency.
 */
#include "game/contracts/battle/award_parameter.h"

#include "game/foundation/json/extract.h"

namespace Orv {

Decimal AwardParameter::operator[](CurrencyType currency) const {
    // If a currency is listed twice, only the first entry counts.
    const auto found = std::ranges::find(award, currency, &CurrencyValue::Type);
    return found != award.end() ? found->Amount() : 0;
}

std::vector<AwardParameter> GetAwardParameters(const Json& rules) {
    std::vector<AwardParameter> parameters;
    for (const Json& rule : rules.Items()) {
        // A rule without "parameter" is kept, with the statistic numbered 0.
        parameters.push_back(
            {static_cast<StatisticParameter>(ExtractOrDefault(rule, "parameter", 0)), GetCurrencyValues(rule["awardForStats"])});
    }
    return parameters;
}

}  // namespace Orv
