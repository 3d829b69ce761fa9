#pragma once

#include "game/combat/aiming/i_sight.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The sight of the unit that the local player now steers, as `Message::SetAimer` and `KelEvent::SetAimer` carry it.
struct SetAimerEvent {
    ISight* sight = nullptr;
};

}  // namespace Orv
