#pragma once

#include "game/contracts/ui_layer/i_input.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The kind of controls that the player turned to, as `KelEvent::InputTypeChanged` carries it.
struct InputTypeChangedEvent {
    ControlsType controls{};
};

}  // namespace Orv
