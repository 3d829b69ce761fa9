#pragma once

#include "game/contracts/game_data/i_map_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A map that has finished loading, as `Message::LoadMapComplete` carries it.
struct LoadMapCompleteMessage {
    IMapEntity* map = nullptr;  ///< The map now shown; the scenes keep it alive.
    bool wasInBattle = false;   ///< The map before it was a battle's.
};

}  // namespace Orv
