#pragma once

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The attribution service. A build may have none.
class IAppsFlyerImpl : public virtual Object {
public:
    virtual void TrackBattleComplete(int playerId, int battleCount) = 0;
    virtual void TrackDailyBonus(int playerId) = 0;
};

}  // namespace Orv
