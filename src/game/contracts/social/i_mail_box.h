#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Keeps the server's notifications, which it takes as `ServerDataReceived` [Notifications, Json list].
class IMailBox : public virtual ISender, public virtual ISubscriber {
public:
    /// Shows each one that waits.
    virtual void CheckNotifications() = 0;
};

}  // namespace Orv
