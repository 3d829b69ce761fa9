#include "game/contracts/social/battle_chat_line.h"

#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

Parameters BattleChatLine::ToParameters() const {
    if (kind == ChatMessage::MiniMap) return {nick, team, unit, icon, text, position.value_or(Vec2(0)), kind, isOwnTeam};
    return {nick, icon, text, team, unit, kind, isOwnTeam, universalId};
}

BattleChatLine BattleChatLine::FromValues(const ValueList& values) {
    const Parameters parameters(values);
    return {.nick = parameters.Get<std::string>(0),
            .icon = parameters.Get<std::string>(1),
            .text = parameters.Get<std::string>(2),
            .team = parameters.Has<int>(0) ? parameters.Get<int>(0) : -1,
            .unit = parameters.Get<IUnitBehaviour>(),
            .kind = parameters.Get<ChatMessage>(),
            .isOwnTeam = parameters.Get<bool>(),
            .universalId = parameters.Has<int>(1) ? parameters.Get<int>(1) : -1,
            .position = parameters.Has<Vec2>() ? std::optional(parameters.Get<Vec2>()) : std::nullopt};
}

}  // namespace Orv
