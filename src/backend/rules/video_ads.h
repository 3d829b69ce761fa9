#pragma once

#include <cstdint>

#include "backend/server/call.h"

/// The rewarded videos: the server offers rewards after a battle, counts the player's views and pays for the ones that it saw.
namespace Backend {

/// The reward id of a view that the client starts on its own, for a reward chain, not for an offered reward.
inline constexpr int kForcedViewId = -1;

/// Gives the player the day's views again.
void RenewVideoViews(Call& call);
/// Leaves the player no more views today.
void UseUpVideoViews(Call& call);

/// Offers rewards for videos after a battle that paid `silver` and `experience`: the "adsData" of the battle's end. Null when
/// videos are off or the day's views are used up.
Json OfferVideoRewards(Call& call, std::int64_t silver, std::int64_t experience);

/// True when the player watched a forced video to its end today and has not used it for a chain reward yet; uses it.
bool TakeForcedView(Call& call);

}  // namespace Backend
