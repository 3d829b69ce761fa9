#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

class IUnitBehaviour;

/// A unit that has joined the battle and is known by its player from now on, as `Message::UnitLoaded` carries it.
struct UnitLoadedMessage {
    int playerId = 0;
    IUnitBehaviour* unit = nullptr;
};

}  // namespace Orv
