#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/ui_framework/core/kel_window.h"

namespace Orv {

/// A window that a tutorial shows or hides by its alpha, as `KelEvent::WndActivatedAlpha` carries it.
struct WndActivatedAlphaEvent {
    bool isActive = false;
    KelWindow window = KelWindow::None;
};

}  // namespace Orv
