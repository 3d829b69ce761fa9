#pragma once

#include <optional>
#include <vector>

#include "game/contracts/hangar/tournament_award.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the tournament's award window is set up with: whether to show the sample awards, else the awards won. A request
/// that lays the window out at once says so with the same first flag, which the window then takes for the samples.
struct WndTorneioAwardSetup {
    std::optional<bool> isDemo;
    std::vector<TournamentAward> awards;
};

}  // namespace Orv
