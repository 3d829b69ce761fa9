#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// News that the hangar's data is set up, as the UI service tells it with `KelEvent::DataInited` and the bus relays it as
/// `Message::DataInited`.
struct DataInitedMessage {
    bool isFirst = false;  ///< The data came for the first time since the start.
};

}  // namespace Orv
