#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

class DailyAwards;

/// Keeps the bonus calendar. It is a component on the object of the client's catalogue.
class IRewards : public virtual Object {
public:
    /// Null until the calendar has arrived.
    virtual std::shared_ptr<DailyAwards> DailyRewards() const = 0;
};

}  // namespace Orv
