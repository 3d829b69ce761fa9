#pragma once

#include <optional>

#include "game/contracts/hud/window_show_cause.h"
#include "game/contracts/profile/i_ui_statistics.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_window.h"

namespace Orv {

/// A page or a window that is asked for, as `KelEvent::LayoutRequest` carries it and the layouts read it; the window that
/// opens takes the same values as its set-up.
struct LayoutRequestEvent {
    std::optional<BKPage> page;
    std::optional<KelWindow> window;       ///< A request names a window or, without one, a page.
    bool isImmediate = false;              ///< Laid out at once, not after the requests that wait.
    std::optional<WindowShowCause> cause;  ///< Why the unit selection is asked for.
    IUIStatistics* card = nullptr;         ///< The player card that the statistics page shows.
};

}  // namespace Orv
