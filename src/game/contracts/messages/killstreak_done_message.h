#pragma once

#include "game/contracts/battle/killstreak.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A series of deeds that the local player completed, as `Message::KillstreakDone` and its `KelEvent` carry it.
struct KillstreakDoneMessage {
    Killstreak killstreak;
};

}  // namespace Orv
