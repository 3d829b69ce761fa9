#pragma once

#include "backend/server/call.h"

/// Where the player stands in the daily reward chains: "PlayerDailyChainActions" of the profile.
namespace Backend {

/// The chain of that id among the options' "DailyChainActions"; null when there is none.
const Json* ChainOf(const Call& call, int chainId);

/// Starts the player's place in the chains, and moves it on by a day when the last day's reward was taken.
void RenewRewardChain(Call& call);

}  // namespace Backend
