#pragma once

#include <functional>

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Watches the connection during a battle.
class IConnector : public virtual ISender {
public:
    /// From the appearance of the local unit until the disconnect is asked for.
    virtual bool InBattle() const = 0;
    /// Without a callback it goes on to the hangar.
    virtual void ForcedDisconnect(const std::function<void()>& afterDisconnectCallback) = 0;
};

}  // namespace Orv
