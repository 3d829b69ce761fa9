#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The battle is over and its screens are about to close; the bus carries it as `Message::PrepareToEndBattle` [result,
/// captured, the battle's statistics boxed]. Its readers want the first two.
struct PrepareToEndBattleMessage {
    BattleResult result = BattleResult::None;
    bool isCaptured = false;  ///< The battle ended by taking the base.
};

}  // namespace Orv
