#pragma once

#include <memory>

#include "game/economy/production/ui_production.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A production's card made anew, as the messages that end its timer carry it (`ExchangeConsumable`, `BuyingBuffs`,
/// `GoldMine`, `ExchangeAmmunition`): the new model and the production's id, which is its card's index on the map.
struct ProductionRenewal {
    std::shared_ptr<UiProduction> production;
    int id = 0;
};

}  // namespace Orv
