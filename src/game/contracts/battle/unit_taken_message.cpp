/*
 * Packs the fields in declared order; an empty value holds a null unit's place.
 */
#include "game/contracts/battle/unit_taken_message.h"

#include "engine/canvas/sprite.h"

namespace Orv {

Parameters UnitTakenMessage::ToParameters() const {
    return {nickname, unit ? Value(*unit) : Value(), sprite, team, unitClass, unitId};
}

}  // namespace Orv
