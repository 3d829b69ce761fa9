#pragma once

#include <optional>
#include <string>

#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the player does about another player, a clan or a clan notice; the bus carries it as `Message::PlayerActionRequest`
/// [action, int, text], and `KelEvent::PlayerResponse` gives back the first two once it is done. A rating's answer has a
/// bag of its own (`RateGameRequest`).
struct PlayerActionMessage {
    PlayerActionRequest action = PlayerActionRequest::None;
    std::optional<int> id;                ///< The player or clan that the action is about.
    std::optional<std::string> noticeId;  ///< The clan notice that the player answers.
};

}  // namespace Orv
