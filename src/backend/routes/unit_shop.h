#pragma once

/// Researching, buying, selling and upgrading units.
namespace Backend {

class Call;

void ResearchUnit(Call& call);
void UnlockUnits(Call& call);
void BuyUnit(Call& call);
/// What the unit carries goes with it; its weapons stay.
void SellUnit(Call& call);
void SaveUnitsOrder(Call& call);
void BuyHangarSlot(Call& call);
void UpgradeModule(Call& call);
/// Finishes the running upgrade for a price that falls with the time left.
void BoostModule(Call& call);

}  // namespace Backend
