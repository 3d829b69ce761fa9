#pragma once

/// Weapons, and the consumables that units and weapons carry.
namespace Backend {

class Call;

void BuyWeapon(Call& call);
/// Its ammunition and attachments go with it. The last weapon of a class cannot be sold.
void SellWeapon(Call& call);
/// Buys the lines with a positive count of packs and sells those with a negative one: all of them or none.
void TradeConsumables(Call& call);
void InstallConsumables(Call& call);
void ChooseAutoRefill(Call& call);

}  // namespace Backend
