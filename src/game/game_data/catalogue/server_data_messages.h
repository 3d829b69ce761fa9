#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/money.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What every `Message::ServerDataReceived` bag names first; the rest of the bag depends on it.
struct ServerDataReceivedMessage {
    ServerDataType type = ServerDataType::None;
};

/// The rewards that the catalogue hands on from the server's options, as a `ServerDataType::RewardsData` bag.
struct RewardsDataMessage {
    ServerDataType type = ServerDataType::RewardsData;
    CurrencyValue socialReward;  ///< For connecting a social network.
};

}  // namespace Orv
