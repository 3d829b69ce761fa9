#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/events/event_record.h"

namespace Orv {

/// A vehicle began a burst, as its owner tells everybody with `EventId::StartBurstFire`.
struct StartBurstFire {
    using Payload = EventInfo_IIV;
    int playerId = 0;
    ShellType shellType = ShellType::Usual;
    Vec3 direction{0};  ///< The shot point's forward, in world space.
};

}  // namespace Orv
