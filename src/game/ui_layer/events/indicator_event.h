#pragma once

#include <vector>

#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit's indicator and the windows that show it, as `KelEvent::AddIndicator` and `KelEvent::RemoveUnitIndicator` carry
/// them.
struct IndicatorEvent {
    Handle<IIndicator> indicator;
    std::vector<KelWindow> windows;
};

}  // namespace Orv
