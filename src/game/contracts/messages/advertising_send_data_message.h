#pragma once

#include <optional>

#include "game/contracts/economy/reward_data.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A claim of the reward that a watched ad earned, as `Message::AdvertisingSendData` carries it.
struct AdvertisingSendDataMessage {
    std::optional<RewardData> reward;
    int unitId = 0;  ///< The unit that the reward goes to.
};

}  // namespace Orv
