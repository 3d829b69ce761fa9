#pragma once

#include <optional>

#include "game/contracts/hud/window_show_cause.h"
#include "game/contracts/profile/i_ui_statistics.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A page or a window that is asked for, as `KelEvent::LayoutRequest` and `Message::LayoutRequest` carry it and the layouts
/// read it. The set-up of what opens follows it in the same bag (`LayoutOf`), and the window reads the whole bag, so a value
/// that both read, such as the unit selection's cause or the statistics' card, is one value that the set-up carries.
struct LayoutRequestEvent {
    std::optional<BKPage> page;
    std::optional<KelWindow> window;       ///< A request names a window or, without one, a page.
    std::optional<bool> isImmediate;       ///< Laid out at once, not after the requests that wait; without it, it waits.
    std::optional<WindowShowCause> cause;  ///< Why the unit selection is asked for.
    IUIStatistics* card = nullptr;         ///< The player card that the statistics page shows.
};

}  // namespace Orv
