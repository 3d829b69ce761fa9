#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

class IUIBankItem;

using BankItems = std::vector<std::shared_ptr<IUIBankItem>>;

/// Sells currency, VIP time and offers.
class IBank : public virtual ISender, public virtual ISubscriber {
public:
    virtual BankItems SaleItems() const = 0;
    /// Once it has been asked with true, sends `FullScreenSale` when there are such offers.
    virtual void SendEventuiFullScreenSaleBankOffers(bool isAsked) = 0;
};

}  // namespace Orv
