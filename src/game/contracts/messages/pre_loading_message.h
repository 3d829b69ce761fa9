#pragma once

#include <optional>
#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The loader's news while it checks and fetches the resources, as `Message::PreLoading` and `KelEvent::PreLoading` carry
/// it: a line to show while it works, or word that it is done, with how far it has come.
struct PreLoadingMessage {
    std::optional<std::string> text;  ///< What the loader is doing; none once it is done.
    std::optional<bool> isDone;       ///< True once the resources are all there; none while it works.
    float progress = 0;               ///< A fraction from 0 to 1.
};

}  // namespace Orv
