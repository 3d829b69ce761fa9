#pragma once

#include <optional>

#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A page or a window that is asked for, as `KelEvent::LayoutRequest` and `Message::LayoutRequest` carry it and the layouts
/// read it. What opens is set up by the record in `setup`, which `LayoutOf` packs and `SetupOf` reads, so that no field of
/// the request is read as one of the set-up's.
struct LayoutRequestEvent {
    std::optional<BKPage> page;
    std::optional<KelWindow> window;  ///< A request names a window or, without one, a page.
    std::optional<bool> isImmediate;  ///< Laid out at once, not after the requests that wait; without it, it waits.
    std::optional<ValueList> setup;   ///< The set-up's fields in order; none when what opens needs none.
};

}  // namespace Orv
