#pragma once

#include <optional>

#include "game/contracts/battle/player_stat.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The players' records of a battle, which `Message::ToHangar`, `PrepareToEndBattle` and `QuitToHangar` carry boxed
/// beside their other values.
struct BattleRecords {
    std::optional<PlayerStats> records;
};

}  // namespace Orv
