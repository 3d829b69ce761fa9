/*
 * Answers as a bank that has finished initialising and has nothing to sell, so callers that check
 * readiness can go on and find no offers.
 */
#pragma once

#include "game/contracts/economy/i_bank.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingBank final : public SenderBase, public SubscriberBase, public IBank {
public:
    bool IsInitializedProgress() const override { return true; }
    bool Empty() const override { return true; }
    bool TypeExists(DonationType) const override { return false; }
    BankItems SaleItems() const override { return {}; }
    void SendEventuiFullScreenSaleBankOffers(bool) override {}
};

}  // namespace Orv
