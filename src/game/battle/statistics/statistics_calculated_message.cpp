#include "game/battle/statistics/statistics_calculated_message.h"

namespace Orv {

Parameters StatisticsCalculatedMessage::ToParameters() const {
    return {result, Box(deeds), summary};
}

StatisticsCalculatedMessage StatisticsCalculatedMessage::FromParameters(const Parameters& parameters) {
    const auto* deeds = parameters.Find<StatisticItems>();
    return {.result = parameters.Get<BattleResult>(),
            .deeds = deeds ? *deeds : StatisticItems(),
            .summary = parameters.Get<std::shared_ptr<StatisticsSummary>>()};
}

}  // namespace Orv
