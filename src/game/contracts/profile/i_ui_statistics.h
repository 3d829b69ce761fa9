#pragma once

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A player's card, as the statistics window sees it.
class IUIStatistics : public virtual Object {
public:
    /// It is the local player's.
    virtual bool Me() const = 0;
};

}  // namespace Orv
