#pragma once

#include <optional>
#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The master role changed hands, as the connection's watcher tells its subscribers and the battle server its event queue
/// with `Message::MasterSwitched`: the local player's standing as a master, and what happened.
struct MasterSwitchedMessage {
    OrderedMap<std::string, int> factors;  ///< Each factor's key with the local player's own value; boxed.
    int scores = 0;                        ///< The local player's score as a master.
    std::string label;                     ///< What happened, for the log: "taked master", "gave master <nick>".
    std::optional<bool> wasHandedHere;     ///< The role came to the local player; none where it only passed it on.
};

}  // namespace Orv
