#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The battle's result for the local player's team, as `Message::PrepareToEndBattle` carries it first.
struct PrepareToEndBattleMessage {
    BattleResult result = BattleResult::None;
};

}  // namespace Orv
