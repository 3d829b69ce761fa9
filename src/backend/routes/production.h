#pragma once

#include <string>

#include "backend/server/player.h"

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

/// Adds a share of the capacity of the ammunition sold for `currency` to the weapons that the unit carries; tells whether
/// any of them had room for it.
bool TopUpAmmunition(Call& call, int unitId, const Json& currency, int percent);

/// Opens or prolongs the mine that a bank product buys, if it buys one.
void OpenMineOf(Call& call, const std::string& productId);

}  // namespace Backend
