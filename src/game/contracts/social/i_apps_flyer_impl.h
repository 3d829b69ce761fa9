#pragma once

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The attribution service. A build may have none.
class IAppsFlyerImpl : public virtual Object {
public:
    virtual void TrackBattleComplete(int playerId, int battleCount) = 0;
    virtual void TrackDailyBonus(int playerId) = 0;
    virtual void TrackGoldTankPurchase(const std::string& unitId, const std::string& price) = 0;
    virtual void TrackSilverTankPurchase(const std::string& unitId, const std::string& price) = 0;
    virtual void TrackPurchaseDeclined(const std::string& productId, const std::string& currency, Decimal price) = 0;
    virtual void TrackPurchaseFailed(const std::string& productId, const std::string& reason, const std::string& currency,
                                     Decimal price) = 0;
};

}  // namespace Orv
