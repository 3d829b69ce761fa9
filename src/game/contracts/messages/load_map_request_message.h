#pragma once

#include "game/contracts/game_data/i_map_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A map to load, as `Message::LoadMapRequest` carries it.
struct LoadMapRequestMessage {
    MapType type = MapType::None;
    int mapId = 0;
};

}  // namespace Orv
