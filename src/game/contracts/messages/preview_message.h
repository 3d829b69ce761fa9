#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A toggle of the hangar's preview of the thing picked, as `KelEvent::Preview` carries it.
struct PreviewMessage {
    bool isPreviewing = false;  ///< False when the preview ends.
};

}  // namespace Orv
