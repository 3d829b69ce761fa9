#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Locks the screens from a `DataRequest` that it hears until its `DataResponse`.
class IScreenLocker : public virtual ISubscriber {};

}  // namespace Orv
