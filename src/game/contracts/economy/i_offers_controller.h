#pragma once

#include "game/contracts/economy/i_bank.h"

namespace Orv {

/// Opens the windows of special offers, and sends `OfferClosed` when one runs out.
class IOffersController : public virtual ISender, public virtual ISubscriber {
public:
    /// Names the end of an offer, in Unix seconds. The timer runs to the earliest.
    virtual void StartOrUpdateTimer(int endTime) = 0;
    /// Shows the offers that are new among these.
    virtual void CheckShowOffers(const BankItems& saleItems) = 0;
};

}  // namespace Orv
