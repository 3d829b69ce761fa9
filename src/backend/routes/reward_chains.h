#pragma once

/// The daily reward chains: a reward for each day of a run of days.
namespace Backend {

class Call;

/// Pays the day's reward of the current chain once a day: the VIP one to a VIP, the one for a video after a watched video.
void ClaimChainReward(Call& call);

}  // namespace Backend
