#pragma once

#include "game/contracts/economy/store_action.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class CurrencyValue;

/// Where the player spends silver and gold. It takes `StoreAction` and answers with `StoreCallBack`.
class IStore : public virtual ISender, public virtual ISubscriber {
public:
    /// Tells the player what is missing, and offers a way to get it.
    virtual void NotEnoughMoney(const CurrencyValue& missing) = 0;
};

}  // namespace Orv
