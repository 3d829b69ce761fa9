#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The game went to the background or came back during a battle, as the connection's watcher tells it with
/// `Message::BattlePause`.
struct BattlePauseMessage {
    bool isPaused = false;
    float length = 0;     ///< Real seconds that the pause lasted; 0 as it begins.
    int pausesCount = 0;  ///< Pauses in this battle so far.
    int allowed = 0;      ///< Pauses that the server allows before the battle ends.
};

}  // namespace Orv
