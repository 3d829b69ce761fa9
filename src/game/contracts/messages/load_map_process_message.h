#pragma once

#include "game/contracts/game_data/i_map_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// How far a map has loaded, as `Message::LoadMapProcess` carries it; only the first news of a load names the map.
struct LoadMapProcessMessage {
    IMapEntity* map = nullptr;
    float progress = 0;  ///< A fraction from 0 to 1.
};

}  // namespace Orv
