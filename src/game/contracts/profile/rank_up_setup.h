#pragma once

#include <optional>

#include "game/contracts/profile/ranks.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the new rank's window is set up with: the rank reached and what it pays; none keeps what the window shows.
struct WndRankUpSetup {
    std::optional<RankUp> rankUp;
};

}  // namespace Orv
