#pragma once

#include <vector>

#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// An indicator (a unit's, a base's, a tutorial's mark) and the windows that show it, as `Message::AddIndicator` and
/// `Message::RemoveIndicator` carry them, and `KelEvent::AddIndicator` and `KelEvent::RemoveUnitIndicator` after them.
struct IndicatorEvent {
    Handle<IIndicator> indicator;
    std::vector<KelWindow> windows;
};

}  // namespace Orv
