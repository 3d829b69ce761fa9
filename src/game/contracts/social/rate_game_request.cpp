/*
 * Carries a rating answer over the bus through `RateGameBag`, whose default `request` marks the
 * bag as `RateGame`.
 */
#include "game/contracts/social/rate_game_request.h"

#include "game/foundation/bus/message_fields.h"

namespace Orv {
Parameters RateGameRequest::ToParameters() const {
    return Pack(RateGameBag{.button = isPostponed ? 1 : 0, .stars = stars});
}

RateGameRequest RateGameRequest::FromParameters(const Parameters& parameters) {
    const auto bag = Unpack<RateGameBag>(parameters);
    // A button index of 2 also reads as postponed, and packs again as 1.
    return {.isPostponed = bag.button != 0, .stars = bag.stars};
}

}  // namespace Orv
