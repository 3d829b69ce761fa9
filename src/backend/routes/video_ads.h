#pragma once

/// The requests around a rewarded video: its start, its end, and the reward for it.
namespace Backend {

class Call;

/// Notes that the video for "rewardId" began to play.
void StartVideoView(Call& call);
/// Notes that the video for "rewardId" stopped; it counts as watched when it played for the clip's length.
void EndVideoView(Call& call);
/// Pays the reward "rewardId" of a watched video, to the unit "tankId" where the reward goes to a unit.
void TakeVideoReward(Call& call);

}  // namespace Backend
