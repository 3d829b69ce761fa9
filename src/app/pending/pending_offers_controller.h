#pragma once

#include "game/contracts/economy/i_offers_controller.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingOffersController final : public IOffersController {
public:
    void CheckShowOffers(const BankItems&) override {}
};

}  // namespace Orv
