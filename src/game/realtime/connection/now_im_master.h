#pragma once

#include "game/foundation/events/event_record.h"

namespace Orv {

/// This client became the room's master, as the connection tells its parts with `EventId::NowImMaster`.
struct NowImMaster {
    using Payload = EventInfo_B;
    bool isRoomCreator = false;  ///< It made the room, and did not take the role over from a master who left.
};

}  // namespace Orv
