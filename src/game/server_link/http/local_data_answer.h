#pragma once

#include <optional>
#include <vector>

#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// What the client's own data answers to a screen's `DataRequest`, as the `DataResponse` that the UI hands on to the screens
/// carries it.
struct LocalDataAnswer {
    DataType type = DataType::UI;
    DataKey key = DataKey::None;
    std::optional<std::vector<IUIEntity*>> entities;  ///< The consumables asked for; none for a key that has no list.
};

}  // namespace Orv
