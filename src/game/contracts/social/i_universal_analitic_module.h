#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// Passes the player's milestones to the attribution service. A build may have none.
class IUniversalAnaliticModule : public virtual Object {
public:
    virtual void TrackLevelAchieved(int playerId, int level) = 0;
    virtual void TrackVipPurchase(const std::string& productId, const std::string& price) = 0;
    virtual void TrackPurchase(const std::string& productId, const std::string& currency, Decimal price) = 0;
};

}  // namespace Orv
