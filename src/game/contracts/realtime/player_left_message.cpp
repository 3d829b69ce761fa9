#include "game/contracts/realtime/player_left_message.h"

namespace Orv {

Parameters PlayerLeftMessage::ToParameters() const {
    return {nickname, team, playerId, hasBattleStarted, isRoomClosed};
}

PlayerLeftMessage PlayerLeftMessage::FromParameters(const Parameters& parameters) {
    return {.nickname = parameters.Get<std::string>(),
            .team = parameters.Get<int>(0),
            .playerId = parameters.Get<int>(1),
            .hasBattleStarted = parameters.Get<bool>(0),
            .isRoomClosed = parameters.Get<bool>(1)};
}

}  // namespace Orv
