#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the server picker is set up with. The settings ask at once for the regions, while the server list's own call for a
/// choice of server waits its turn.
struct PickServerSetup {
    bool pickRegion = false;  ///< Regions with their pings; else the servers, and the window cannot be closed.
};

}  // namespace Orv
