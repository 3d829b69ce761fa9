#pragma once

#include "game/economy/chains/reward_chains_data.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The daily reward chains that the server runs, and the player's place in the current one.
class IRewardChain : public virtual ISender, public virtual ISubscriber {
public:
    /// By chain id; none after the chains could not be read.
    virtual const std::optional<OrderedMap<int, RewardChainsData>>& RewardChainsDataDict() const = 0;
    virtual const std::optional<RewardChainDataForPlayer>& RewardChainDataForPlayer() const = 0;
    /// The current chain's rewards for this player, by day: the VIP ones for a VIP, else the default ones.
    virtual const RewardChainsData::Awards* GetActualDictOfRewardOrNull() const = 0;
    /// Whether the options list any chain.
    virtual bool HasRewardChains() const = 0;
};

}  // namespace Orv
