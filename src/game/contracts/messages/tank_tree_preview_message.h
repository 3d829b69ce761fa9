#pragma once

#include <optional>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit of the tree shown in the hangar, as `Message::TankTreePreview` and `KelEvent::TankTreePreview` carry it; without
/// a unit the hangar goes back to the selected one.
struct TankTreePreviewMessage {
    bool isPreviewing = false;  ///< False when the tree's preview ends.
    std::optional<int> unitId;
};

}  // namespace Orv
