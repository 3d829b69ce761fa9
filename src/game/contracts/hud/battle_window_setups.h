#pragma once

#include <memory>
#include <optional>

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/hud/window_show_cause.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

class StatisticsSummary;

/// What the end of the battle is set up with; without an outcome it keeps the one it has.
struct EndBattleSetup {
    std::optional<EndBattle> outcome;
};

/// What the unit selection is set up with. Its cause is also the layout request's.
struct UnitSelectionSetup {
    WindowShowCause cause{};
    std::optional<int> seconds;  ///< The countdown's, when it is counted.
};

/// What the battle result window and its tabs are set up with.
struct BattleResultSetup {
    std::shared_ptr<StatisticsSummary> summary;
    int battleId = 0;
};

}  // namespace Orv
