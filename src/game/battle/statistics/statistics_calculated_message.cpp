/*
 * Packs the battle's outcome for the bus, with the deeds boxed as one entry.
 */
#include "game/battle/statistics/statistics_calculated_message.h"

namespace Orv {

Parameters StatisticsCalculatedMessage::ToParameters() const {
    return {result, Box(deeds), summary};
}

}  // namespace Orv
