#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The kinds of line in a battle's chat and log.
ENUM(ChatMessage, None, TextMessage, Connected, Disconnected, Destroy, UnitBattleGot, MiniMap, Stun, Burn, TurretBlock,
     ReloadBlock, OneShotKill, Drown, SlowDawn, ChatMessage);

/// A player's own words or mark, which only that player's team gets.
constexpr bool IsForOwnTeam(ChatMessage kind) {
    return kind == ChatMessage::TextMessage || kind == ChatMessage::MiniMap;
}

}  // namespace Orv
