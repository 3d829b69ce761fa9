#pragma once

/// A clan's money, and what it buys. Any member may give; only the commander and the deputies spend.
namespace Backend {

class Call;

void SetPersonalFee(Call& call);
void SetCommonFee(Call& call);
void Contribute(Call& call);
void PayUpkeep(Call& call);
void GrowClan(Call& call);
/// Pays nothing back.
void ShrinkClan(Call& call);
void ImproveClanBuff(Call& call);
void ImproveClanConsumable(Call& call);
void SelectClanBuff(Call& call);

}  // namespace Backend
