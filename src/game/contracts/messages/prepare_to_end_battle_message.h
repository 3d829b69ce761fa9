#pragma once

#include <optional>

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/player_stat.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The battle is over and its screens are about to close; the bus carries it as `Message::PrepareToEndBattle`.
struct PrepareToEndBattleMessage {
    BattleResult result = BattleResult::None;
    bool isCaptured = false;             ///< The battle ended by taking the base.
    std::optional<PlayerStats> records;  ///< The players' records of the battle, boxed (`BattleRecords` reads them too).
};

}  // namespace Orv
