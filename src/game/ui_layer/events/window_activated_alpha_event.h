#pragma once

#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A window that a tutorial shows or hides by its alpha, as `KelEvent::WndActivatedAlpha` carries it.
struct WndActivatedAlphaEvent {
    bool isActive = false;
    KelWindow window = KelWindow::None;
};

}  // namespace Orv
