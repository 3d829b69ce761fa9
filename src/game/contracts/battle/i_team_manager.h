#pragma once

#include "game/contracts/vehicles/i_indicator.h"

namespace Orv {

class IUnitBehaviour;

/// Knows which units the local team has spotted, and tells the battle screens which indicators to show.
class ITeamManager : public virtual ISender, public virtual ISubscriber {
public:
    virtual void UnitCreated(IUnitBehaviour& unit) = 0;
    virtual void UnitDetected(IUnitBehaviour* detected, IUnitBehaviour* performer, IndicationReason reason) = 0;
    virtual void UnitUndetected(IUnitBehaviour* unit, IUnitBehaviour* performer) = 0;
};

/// Tells the other clients of spottings and destroyed units.
class IUnitClassIndicators : public virtual ISender, public virtual ISubscriber {
public:
    virtual void UnitDetected(IUnitBehaviour* detected, IUnitBehaviour* performer) = 0;
    virtual void UnitUndetected(IUnitBehaviour* target, int detectability) = 0;
    virtual void UnitDestroyed(int playerID, int unitID) = 0;
};

}  // namespace Orv
