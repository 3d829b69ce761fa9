#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that fits a co-unit on the selected unit, as `Message::InstallCoUnit` carries it.
struct InstallCoUnitMessage {
    int coUnitId = 0;
};

}  // namespace Orv
