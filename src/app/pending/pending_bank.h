#pragma once

#include "game/contracts/economy/i_bank.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingBank final : public SenderBase, public SubscriberBase, public IBank {
public:
    BankItems SaleItems() const override { return {}; }
    void SendEventuiFullScreenSaleBankOffers(bool) override {}
};

}  // namespace Orv
