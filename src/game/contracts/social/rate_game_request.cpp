#include "game/contracts/social/rate_game_request.h"

#include "game/contracts/social/player_action_request.h"

namespace Orv {
namespace {

/// Both numbers are ints, so their order tells them apart.
enum RateGamePlace : int { kRateButton, kRateStars };

}  // namespace

Parameters RateGameRequest::ToParameters() const {
    return {PlayerActionRequest::RateGame, isPostponed ? 1 : 0, stars};
}

RateGameRequest RateGameRequest::FromParameters(const Parameters& parameters) {
    return {.isPostponed = parameters.Get<int>(kRateButton) != 0, .stars = parameters.Get<int>(kRateStars)};
}

}  // namespace Orv
