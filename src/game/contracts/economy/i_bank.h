#pragma once

#include "game/contracts/economy/donation_type.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IUIBankItem;

using BankItems = std::vector<std::shared_ptr<IUIBankItem>>;

/// Sells currency, VIP time and offers.
class IBank : public virtual ISender, public virtual ISubscriber {
public:
    /// Its catalogue has arrived; `OnBankIAPInitialized` says when.
    virtual bool IsInitializedProgress() const = 0;
    virtual bool Empty() const = 0;
    virtual bool TypeExists(DonationType type) const = 0;
    virtual BankItems SaleItems() const = 0;
    /// Once it has been asked with true, sends `FullScreenSale` when there are such offers.
    virtual void SendEventuiFullScreenSaleBankOffers(bool isAsked) = 0;
};

}  // namespace Orv
