#pragma once

#include <optional>

#include "game/contracts/economy/reward_data.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that plays an ad for one of the rewards on offer, as `Message::AdvertisingShow` carries it.
struct AdvertisingShowMessage {
    bool isVideo = false;  ///< The press was on the card's video button.
    int row = 0;           ///< The reward's row in the offer.
    std::optional<RewardData> reward;
};

}  // namespace Orv
