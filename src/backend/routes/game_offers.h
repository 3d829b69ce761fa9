#pragma once

/// The maker's other games, which the client advertises: a player who installs one is paid its reward once.
namespace Backend {

class Call;

/// The path ends in the offer's id. Marks the game as clicked, unless it is installed already.
void RecordOfferClick(Call& call);
/// The path ends in the game's package id. Marks it installed and pays the offer's reward, the first time only.
void RewardOfferInstall(Call& call);

}  // namespace Backend
