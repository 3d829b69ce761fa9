#pragma once

/// How clans come about, and how players enter and leave them.
namespace Backend {

class Call;

/// The player's clan, or a form to found one.
void ShowClanPage(Call& call);
void ShowClanSearchPage(Call& call);
void FoundClan(Call& call);
/// A deputy or the commander gives a member of a lower rank another rank below his own.
void SetMemberRank(Call& call);

void DescribeAnyClan(Call& call);
void DescribeClanTournament(Call& call);

void ApplyToClan(Call& call);
void AcceptApplicant(Call& call);
void RefuseApplicant(Call& call);
void InviteToClan(Call& call);
/// Accepts, refuses or postpones an invitation.
void AnswerClanNotice(Call& call);
void ExcludeMembers(Call& call);
/// The command passes to the longest-serving member. Whoever leaves must wait a day before joining a clan again.
void LeaveClan(Call& call);

}  // namespace Backend
