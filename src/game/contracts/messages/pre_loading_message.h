#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The loader's news while it checks and fetches the resources, as `Message::PreLoading` carries it.
struct PreLoadingMessage {
    bool isDone = false;  ///< The resources are all there.
};

}  // namespace Orv
