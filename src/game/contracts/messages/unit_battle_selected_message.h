#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The unit that the player chose to fight in, as `Message::UnitBattleSelected` and `KelEvent::UnitBattleSelected` carry it.
struct UnitBattleSelectedMessage {
    int unitId = 0;
};

}  // namespace Orv
