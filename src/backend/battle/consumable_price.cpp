/*
 * Turns the catalogue's pack price into the price of one item.
 */
#include "backend/battle/consumable_price.h"

#include <algorithm>

namespace Backend {

ConsumablePrice PriceOfConsumable(const Call& call, int consumableId) {
    for (const Json& consumable : call.Content("catalogue/consumables").Items()) {
        if (consumable["id"].AsInt() != consumableId) continue;
        const Json& price = consumable["prices"][0]["price"];
        // A pack of 10 for 50 gives 5.0 each; an amount of 0 counts as 1, avoiding division by
        // zero.
        return {price["currency"].AsString(), price["value"].AsDouble() / std::max(1, consumable["amount"]["value"].AsInt())};
    }
    return {};
}

}  // namespace Backend
