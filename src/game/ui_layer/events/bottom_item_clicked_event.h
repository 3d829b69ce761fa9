#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// An item of the bottom panel that the player clicked, as `KelEvent::BottomItemClicked` carries it.
struct BottomItemClickedEvent {
    int index = 0;            ///< Its place in the panel; -1 when the panel has none.
    IUIItem* item = nullptr;  ///< The item; the selection takes it where it is an entity.
};

}  // namespace Orv
