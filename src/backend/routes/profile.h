#pragma once

/// The profile itself, and what a player is asked or given on the way into the hangar.
namespace Backend {

class Call;

/// Keeps what is the client's to decide, never money, and answers with the whole profile.
void SaveProfile(Call& call);
/// The first name is free.
void ChangeNickname(Call& call);
void SkipNickname(Call& call);
void ChooseFaction(Call& call);
void ClaimDailyBonus(Call& call);
/// Pays for the lowest level that is not paid for yet.
void ClaimLevelAward(Call& call);
void RateGame(Call& call);
/// Pays out a completed task, and replaces any other.
void UpdateTask(Call& call);

}  // namespace Backend
