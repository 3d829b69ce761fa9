#pragma once

#include <memory>

#include "game/foundation/bus/message_fields.h"
#include "game/profile/personal_statistics.h"

namespace Orv {

/// What the statistics window is set up with: the player's card, which also tells the page whose statistics it shows.
struct WndStatSetup {
    std::shared_ptr<PersonalStatistics> statistics;
};

}  // namespace Orv
