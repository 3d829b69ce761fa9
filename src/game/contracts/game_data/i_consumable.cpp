/*
 * The full sell price is a single SellPrice, with nothing added.
 */
#include "game/contracts/game_data/i_consumable.h"

namespace Orv {

Currency IConsumable::FullSellPrice() const {
    Currency price;
    price.Sum(SellPrice() * 1);
    return price;
}

}  // namespace Orv
