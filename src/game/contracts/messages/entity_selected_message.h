#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// An item that the player picked in a store or a list, as `Message::EntitySelected` and `KelEvent::EntitySelected` carry it.
struct EntitySelectedMessage {
    IUIEntity* entity = nullptr;
    int entityId = 0;
};

}  // namespace Orv
