#pragma once

#include "game/contracts/battle/battle_event.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A deed of the battle that the event queue tells the battle's tasks, as `Message::BattleEvent` carries it.
struct BattleEventMessage {
    BattleEvent* event = nullptr;
};

}  // namespace Orv
