#pragma once

#include <optional>
#include <string>

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A coach's step, as the hangar's tutorial and the clans' send it after the coach's window, and the coach and the funnel
/// read it.
struct CoachStep {
    int elementId = 0;               ///< Tutorial id of the controls to highlight; -1 is none.
    std::string text;                ///< A key of the texts' tables.
    std::optional<Vec2> coachPlace;  ///< Grid units; the clan coach's place, as codes of column and row. The hangar's has none.
};

}  // namespace Orv
