#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A press that pays for a new task in a slot of the daily tasks, as `Message::TaskUpdate` carries it.
struct TaskUpdateMessage {
    int slot = 0;
};

}  // namespace Orv
