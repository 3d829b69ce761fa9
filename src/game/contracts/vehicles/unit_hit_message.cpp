/*
 * Offers the hit unit as either interface, and the message as a bag.
 */
#include "game/contracts/vehicles/unit_hit_message.h"

#include "game/contracts/vehicles/i_indicator.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

// A cast at run time: null when `unit` is null or lacks the interface.
IUnitBehaviour* UnitHitMessage::Unit() const {
    return dynamic_cast<IUnitBehaviour*>(unit);
}

IUnitIndicator* UnitHitMessage::Indicator() const {
    return dynamic_cast<IUnitIndicator*>(unit);
}

Parameters UnitHitMessage::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
