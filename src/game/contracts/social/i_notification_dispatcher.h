#pragma once

#include "game/contracts/social/marker_news.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// Keeps the hangar's markers. It takes `Notification` [type, state, bool boosted, bool start, int unit id], as `TakeNews` does.
class INotificationDispatcher : public virtual ISender, public virtual ISubscriber {
public:
    /// A module's marker takes only news of a finished upgrade, and shows it while its unit is the chosen one.
    virtual void TakeNews(const MarkerNews& news) = 0;
};

}  // namespace Orv
