#pragma once

#include "game/contracts/economy/i_store.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingStore final : public SenderBase, public SubscriberBase, public IStore {
public:
    void NotEnoughMoney(const CurrencyValue&) override {}
};

}  // namespace Orv
