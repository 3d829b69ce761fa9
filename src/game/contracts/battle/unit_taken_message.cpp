#include "game/contracts/battle/unit_taken_message.h"

#include "engine/canvas/sprite.h"

namespace Orv {

Parameters UnitTakenMessage::ToParameters() const {
    return {nickname, unit ? Value(*unit) : Value(), sprite, team, unitClass, unitId};
}

UnitTakenMessage UnitTakenMessage::FromParameters(const Parameters& parameters) {
    return {.nickname = parameters.Get<std::string>(),
            .unit = parameters.Get<IUnitBattle>(),
            .sprite = parameters.Get<SharedSprite>(),
            .team = parameters.Has<int>(0) ? parameters.Get<int>(0) : -1,
            .unitClass = parameters.Get<Orv::UnitClass>(),
            .unitId = parameters.Has<int>(1) ? parameters.Get<int>(1) : -1};
}

}  // namespace Orv
