#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/events/event_record.h"

namespace Orv {

/// The local player fired, as his soldier or vehicle tells the statistics with `EventId::MyTankShots`.
struct MyTankShots {
    using Payload = EventInfo_I;
    ShellType shellType = ShellType::Usual;
};

}  // namespace Orv
