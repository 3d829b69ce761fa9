#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// Passes the player's milestones to the attribution service. A build may have none.
class IUniversalAnaliticModule : public virtual Object {
public:
    virtual void TrackLevelAchieved(int playerId, int level) = 0;
};

}  // namespace Orv
