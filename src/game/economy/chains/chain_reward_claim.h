#pragma once

#include <string>

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// A claim of the day's chain reward, as `Message::GetChainReward` carries it: the claiming window's name, then the
/// soldier's id as text, and the way of the claim.
struct ChainRewardClaim {
    std::string window;
    std::string vehicleId;
    int mode = 0;  ///< A `RewardChainsManager::Mode`.

    Parameters ToParameters() const { return {window, vehicleId, mode}; }
    static ChainRewardClaim FromParameters(const Parameters& parameters) {
        return {
            .window = parameters.Get<std::string>(0), .vehicleId = parameters.Get<std::string>(1), .mode = parameters.Get<int>()};
    }
};

}  // namespace Orv
