#pragma once

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The attribution service. A build may have none.
class IAppsFlyerImpl : public virtual Object {
public:
    using EventValues = OrderedMap<std::string, std::string>;

    virtual void TrackVipPurchase(const std::string& productCode, const std::string& price) = 0;
    virtual void TrackGoldTankPurchase(const std::string& unitId, const std::string& price) = 0;
    virtual void TrackSilverTankPurchase(const std::string& unitId, const std::string& price) = 0;
    virtual void TrackPurchase(const std::string& productId, const std::string& currency, Decimal price) = 0;
    /// `reason` is the name of the store's failure reason.
    virtual void TrackPurchaseFailed(const std::string& productId, const std::string& reason, const std::string& currency,
                                     Decimal price) = 0;
    /// The player turned the purchase down: the failure's fields without a reason.
    virtual void TrackPurchaseDeclined(const std::string& productId, const std::string& currency, Decimal price) = 0;
    virtual void TrackBattleTutorStart(int playerId) = 0;
    virtual void TrackBattleTutorComplete(int playerId) = 0;
    virtual void TrackHangarTutorComplere(int playerId) = 0;
    virtual void TrackDailyBonus(int playerId) = 0;
    virtual void TrackLevelAchieved(int playerId, int level) = 0;
    /// `battleCount` is the number of battles before this one.
    virtual void TrackBattleComplete(int playerId, int battleCount) = 0;
    virtual void TrackRichEvent(const std::string& eventName, const EventValues& eventValues) = 0;
};

}  // namespace Orv
