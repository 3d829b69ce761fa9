#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A battle consumable that went into or out of its cooldown, which its sender tells as
/// `Message::ConsumableCooldownStatusChanged`.
struct ConsumableCooldownMessage {
    int consumableId = -1;
    int ownerId = -1;  ///< The player whose consumable it is.
    bool isCoolingDown = false;

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    static ConsumableCooldownMessage FromParameters(const Parameters& parameters) {
        return Unpack<ConsumableCooldownMessage>(parameters);
    }
};

}  // namespace Orv
