#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The rewards that the catalogue hands on from the server's options, as a `ServerDataType::RewardsData` bag.
struct RewardsDataMessage {
    ServerDataType type = ServerDataType::RewardsData;
    CurrencyValue socialReward;  ///< For connecting a social network.
};

}  // namespace Orv
