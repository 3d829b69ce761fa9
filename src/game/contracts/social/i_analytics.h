#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Turns what it hears on the bus into analytics events. A build may have none.
class IAnalytics : public virtual ISubscriber {
public:
    /// The battle tutorial has been completed.
    virtual void BattleTutorialComplete() = 0;
};

}  // namespace Orv
