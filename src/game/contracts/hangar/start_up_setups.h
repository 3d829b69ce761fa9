#pragma once

#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

class DailyAwards;

/// What the login window is set up with, after the layout request that names it.
struct LoginSetup {
    std::string guestName;  ///< The name that the player has so far, offered to keep.
};

/// What the daily bonus's greeting is set up with.
struct DailyBonusSetup {
    DailyAwards* awards = nullptr;
};

}  // namespace Orv
