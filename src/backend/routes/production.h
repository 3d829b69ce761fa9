#pragma once

#include <string>

/// The timed goods of the options' "IndividualProduction".
namespace Backend {

class Call;

/// Pays for ammunition or a consumable that will be ready later.
void StartProduction(Call& call);
/// Hands a finished production to the unit "tankId".
void TakeProduction(Call& call);
void BuyBonus(Call& call);
/// Once a day.
void CollectMine(Call& call);

/// Opens or prolongs the mine that a bank product buys, if it buys one.
void OpenMineOf(Call& call, const std::string& productId);

}  // namespace Backend
