#pragma once

#include <optional>

#include "game/contracts/profile/i_unit.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A unit whose standing in the hangar changed, as `Message::UnitBought` carries it.
struct UnitBoughtMessage {
    IUIUnit* unit = nullptr;
    std::optional<bool> isOwned;  ///< True once bought, false once sold; absent when it was researched or unlocked.
};

}  // namespace Orv
