#pragma once

#include <optional>

#include "game/contracts/economy/production.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// A press in a production's details, as `Message::GlobalProductionSendData` carries it: the kind, the production's id,
/// the soldier that a refill is for when there is one, and the request to send. It is read with `Unpack` and written with
/// `Pack`.
struct ProductionOrder {
    GlobalMapTypeProduct kind = GlobalMapTypeProduct::None;
    int productionId = 0;
    std::optional<int> unitId;  ///< The soldier of a refill.
    DataKey key = DataKey::None;
};

}  // namespace Orv
