#pragma once

#include <optional>
#include <string>

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// A `DataRequest` of the UI's that the profile answers: [DataType::UI, key, the new nickname or the side chosen].
struct ProfileRequest {
    DataType type = DataType::UI;
    DataKey key = DataKey::None;
    std::optional<std::string> nick;
    std::optional<GameFaction> faction;
};

}  // namespace Orv
