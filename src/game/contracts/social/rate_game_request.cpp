#include "game/contracts/social/rate_game_request.h"

#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {
namespace {

/// The bag as the bus carries it: the request, then the button's index and the stars.
struct RateGameBag {
    PlayerActionRequest request = PlayerActionRequest::RateGame;
    int button = 0;  ///< 0 is the first button, which rates now.
    int stars = 0;
};

}  // namespace

Parameters RateGameRequest::ToParameters() const {
    return Pack(RateGameBag{.button = isPostponed ? 1 : 0, .stars = stars});
}

RateGameRequest RateGameRequest::FromParameters(const Parameters& parameters) {
    const auto bag = Unpack<RateGameBag>(parameters);
    return {.isPostponed = bag.button != 0, .stars = bag.stars};
}

}  // namespace Orv
