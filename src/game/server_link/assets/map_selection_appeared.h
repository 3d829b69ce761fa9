#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// The map selection opened or closed, as the scene loader tells its own client with `EventId::MapSelectionAppeared`.
struct MapSelectionAppeared {
    using Payload = EventInfo_B;
    bool isShown = false;
};

}  // namespace Orv
