/*
 * Keeps the player's place in the daily reward chains, moving it at most one step per calendar day
 * in UTC. The place advances only when the current day's reward was credited, so days away neither
 * skip rewards nor use them up.
 */
#include "backend/rules/chain_days.h"

#include "backend/rules/catalogue.h"

namespace Backend {
namespace {

const Json& Chains(const Call& call) {
    return Option(call, "DailyChainActions")["dailyChainRewards"];
}

/// The chain after this one, in the options' order, and the first after the last.
int NextChainId(const Call& call, int chainId) {
    // With chains 1, 2 and 3, 2 leads to 3 and 3 back to 1. An id not in the list also gives the
    // first chain; no chains at all give 0.
    const auto& chains = Chains(call).Members();
    if (chains.empty()) return 0;
    for (auto chain = chains.begin(); chain != chains.end(); ++chain) {
        if (chain->second["id"] == chainId && std::next(chain) != chains.end()) return std::next(chain)->second["id"].AsInt();
    }
    return chains.begin()->second["id"].AsInt();
}

}  // namespace

const Json* ChainOf(const Call& call, int chainId) {
    for (const auto& [key, chain] : Chains(call).Members()) {
        if (chain["id"] == chainId) return &chain;
    }
    return nullptr;
}

void RenewRewardChain(Call& call) {
    Json& place = call.Me().profile["PlayerDailyChainActions"];
    Json& renewedOn = call.Me().ledger["chainDay"];
    const std::int64_t today = call.Now() / kSecondsPerDay;
    if (place.IsObject() && renewedOn.AsInt64() == today) return;
    renewedOn = today;

    // Also starts over when the options no longer hold the player's chain, which guarantees that
    // the lookup further down finds one.
    if (!place.IsObject() || !ChainOf(call, place["currentChainId"].AsInt())) {
        const int first = NextChainId(call, 0);
        place = Json::Object(
            {{"currentChainId", first}, {"currentDay", 0}, {"missedDays", Json::Array()}, {"isCreditedToday", false}});
        return;
    }
    if (!place["isCreditedToday"].AsBool()) return;
    place["isCreditedToday"] = false;
    place["currentDay"] = place["currentDay"].AsInt() + 1;
    const Json* chain = ChainOf(call, place["currentChainId"].AsInt());
    // Days count from 0: in a chain of 7 awards, taking day 6 makes this 7, and the player goes on
    // to day 0 of the next chain.
    if (static_cast<std::size_t>(place["currentDay"].AsInt()) < (*chain)["defaultAwards"].Size()) return;
    place["currentChainId"] = NextChainId(call, place["currentChainId"].AsInt());
    place["currentDay"] = 0;
}

}  // namespace Backend
