#pragma once

#include "game/contracts/battle/statistic_item.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A deed that the statistics counted, as `Message::StatisticsRedirect` passes it on to the battle's event queue.
struct StatisticsRedirectMessage {
    StatisticItem* item = nullptr;
};

}  // namespace Orv
