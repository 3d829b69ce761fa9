#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// A player chose the unit that he fights with, as his client tells the others with `EventId::UnitSelected`.
struct UnitSelected {
    using Payload = EventInfo_II;
    int playerId = 0;
    int unitId = 0;
};

}  // namespace Orv
