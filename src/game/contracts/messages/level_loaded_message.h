#pragma once

#include "game/contracts/game_data/i_map_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A map that has finished loading, as `Message::LevelLoaded` and `KelEvent::LevelLoaded` carry it.
struct LevelLoadedMessage {
    IMapEntity* map = nullptr;  ///< None when the scene has no map.
};

}  // namespace Orv
