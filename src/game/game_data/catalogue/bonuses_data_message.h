#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The daily bonuses that the catalogue reads from the server's summary, as a `ServerDataType::BonusesData` bag.
struct BonusesDataMessage {
    ServerDataType type = ServerDataType::BonusesData;
    DailyBonusList days;  ///< In the order of the days.
};

}  // namespace Orv
