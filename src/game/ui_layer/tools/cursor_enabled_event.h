#pragma once

#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

/// Whether the pointer is free on screen, as the screen tools tell the windows with `KelEvent::CursorEnabled` each time
/// that they lock or free it.
struct CursorEnabledEvent {
    bool isEnabled = false;
    int lockedFlag = 0;  ///< 1 while the cursor is locked, else 0.
};

}  // namespace Orv
