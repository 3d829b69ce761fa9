/*
 * Reads reward chains and the player's place in them under opposite rules. A chain is all or
 * nothing: one missing list or unreadable reward rejects it. The player's record is updated in
 * place, field by field, and tolerates gaps.
 */
#include "game/economy/chains/reward_chains_data.h"

#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

/// Stops at the first reward that cannot be read, and tells whether there was none such.
bool ReadAwards(const Json& data, std::string_view key, RewardChainsData::Awards& awards) {
    // A missing list fails, but an empty one passes and yields no days.
    if (!data.Contains(key)) return false;
    for (int day = 0; const Json& element : data[key].Items()) {
        // This leaves Read as an exception and not as an empty result, so callers must be ready
        // for both.
        if (!element.IsObject()) throw std::runtime_error(fmt::format("a reward of '{}' is no object", key));
        auto item = RewardChains::ReadRewardChainsItem(element);
        if (!item) return false;
        // The day is the position in the list: the third element is day 2.
        awards.Set(day++, std::move(item));
    }
    return true;
}

}  // namespace

std::optional<RewardChainsData> RewardChainsData::Read(const Json& data) {
    RewardChainsData chain;
    bool complete = data.Contains("id") && data.Contains("clientNameKey");
    if (complete) {
        chain.id = ExtractOrDefault(data, "id", 0);
        chain.clientNameKey = ExtractOrDefault(data, "clientNameKey", "");
    }
    // After the first failure the remaining lists are not read.
    complete = complete && ReadAwards(data, "defaultAwards", chain.defaultAwards);
    complete = complete && ReadAwards(data, "adsAwards", chain.adsAwards);
    complete = complete && ReadAwards(data, "vipAwards", chain.vipAwards);
    if (!complete) {
        Log::Error("_allDatareceived: {}", Value(complete));
        return std::nullopt;
    }
    return chain;
}

void RewardChainDataForPlayer::Update(const Json& data) {
    Extract(data, "currentChainId", currentChainId);
    Extract(data, "currentDay", currentDay);
    // The list is replaced, not merged, and entries that are no integers are dropped.
    missedDays.clear();
    for (const Json& day : data["missedDays"].Items()) {
        if (const auto value = Convert<int>(day)) missedDays.push_back(*value);
    }
    isCreditedToday = ExtractOrDefault(data, "isCreditedToday", true);
}

}  // namespace Orv
