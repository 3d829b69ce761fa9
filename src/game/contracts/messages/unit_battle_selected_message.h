#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The unit that the local player takes into the battle, as `Message::UnitBattleSelected` carries it.
struct UnitBattleSelectedMessage {
    int unitId = 0;
};

}  // namespace Orv
