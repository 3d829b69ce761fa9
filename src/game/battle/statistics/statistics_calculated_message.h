#pragma once

#include <memory>

#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What a battle came to, which the statistics hand on back in the hangar as `Message::StatisticsCalculated`.
struct StatisticsCalculatedMessage {
    BattleResult result{};
    StatisticItems deeds;  ///< Every deed of the battle, in the order done.
    std::shared_ptr<StatisticsSummary> summary;

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    static StatisticsCalculatedMessage FromParameters(const Parameters& parameters) {
        return Unpack<StatisticsCalculatedMessage>(parameters);
    }
};

}  // namespace Orv
