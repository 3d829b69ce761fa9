#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A claim of the day's chain reward, as `Message::GetChainReward` carries it: the claiming window's name, then the
/// soldier's id as text, and the way of the claim. It is read with `Unpack`.
struct ChainRewardClaim {
    std::string window;
    std::string vehicleId;
    int mode = 0;  ///< A `RewardChainsManager::Mode`.
};

}  // namespace Orv
