#pragma once

#include <optional>

#include "game/contracts/battle/request_scores_type.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the rating is set up with, after the window or page in its layout request: whose scores to show.
struct WndRatingSetup {
    std::optional<RequestScoresType> type;
};

}  // namespace Orv
