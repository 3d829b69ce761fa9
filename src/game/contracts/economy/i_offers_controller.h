#pragma once

#include "game/contracts/economy/i_bank.h"

namespace Orv {

/// Opens the windows of special offers.
class IOffersController : public virtual Object {
public:
    /// Shows the offers that are new among these.
    virtual void CheckShowOffers(const BankItems& saleItems) = 0;
};

}  // namespace Orv
