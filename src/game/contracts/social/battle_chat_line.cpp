/*
 * Lays a chat line out for the bus in one of two orders; a mark without a position gets zero
 * coordinates.
 */
#include "game/contracts/social/battle_chat_line.h"

#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

Parameters BattleChatLine::ToParameters() const {
    if (kind == ChatMessage::MiniMap) return {nick, team, unit, icon, text, position.value_or(Vec2(0)), kind, isOwnTeam};
    return {nick, icon, text, team, unit, kind, isOwnTeam, universalId};
}

}  // namespace Orv
