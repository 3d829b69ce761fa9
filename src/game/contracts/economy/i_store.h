#pragma once

#include "game/contracts/economy/store_action.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Where the player spends silver and gold. It takes `StoreAction` and answers with `StoreCallBack`.
class IStore : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv
