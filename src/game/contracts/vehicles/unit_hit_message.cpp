#include "game/contracts/vehicles/unit_hit_message.h"

#include "game/contracts/vehicles/i_indicator.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

IUnitBehaviour* UnitHitMessage::Unit() const {
    return dynamic_cast<IUnitBehaviour*>(unit);
}

IUnitIndicator* UnitHitMessage::Indicator() const {
    return dynamic_cast<IUnitIndicator*>(unit);
}

Parameters UnitHitMessage::ToParameters() const {
    return Parameters({unit ? Value(*unit) : Value(), damage, attackerId, position, Box(health), isHit, changeTime});
}

UnitHitMessage UnitHitMessage::FromValues(const ValueList& values) {
    const Parameters parameters(values);
    return {.unit = parameters.Get<Object>(),
            .damage = parameters.Get<int>(0),
            .attackerId = parameters.Has<int>(1) ? parameters.Get<int>(1) : -1,
            .position = parameters.Get<Vec3>(),
            .health = parameters.Get<Clamper>(),
            .isHit = parameters.Get<bool>(),
            .changeTime = parameters.Get<float>()};
}

}  // namespace Orv
