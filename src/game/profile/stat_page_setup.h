#pragma once

#include <memory>

#include "game/foundation/bus/message_fields.h"
#include "game/profile/personal_statistics.h"

namespace Orv {

/// What the statistics window is set up with: the player's card. The layout request reads the same card as its `card`.
struct WndStatSetup {
    std::shared_ptr<PersonalStatistics> statistics;
};

}  // namespace Orv
