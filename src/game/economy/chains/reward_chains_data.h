#pragma once

#include <memory>

#include "game/economy/chains/reward_chains_item.h"

namespace Orv {

/// One chain of daily rewards, as the options describe it.
struct RewardChainsData {
    /// By day, from 0.
    using Awards = OrderedMap<int, std::shared_ptr<RewardChains::IRewardChainsItem>>;

    /// None, with the reason logged, for a chain that lacks a field or holds a reward that cannot be paid.
    static std::optional<RewardChainsData> Read(const Json& data);

    int id = 0;
    std::string clientNameKey;  ///< A text key.
    Awards defaultAwards;
    Awards adsAwards;  ///< After a video.
    Awards vipAwards;
};

/// Where the player stands in the current chain.
struct RewardChainDataForPlayer {
    /// Reads every field again; one that is missing keeps its value or, for the list and the flag, its default.
    void Update(const Json& data);

    int currentChainId = 0;
    int currentDay = 0;  ///< From 0.
    std::vector<int> missedDays;
    bool isCreditedToday = true;
    bool autoshowEnabled = true;
};

}  // namespace Orv
