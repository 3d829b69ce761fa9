#pragma once

#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// The bag as the bus carries a rating: the request, then the button's index and the stars.
struct RateGameBag {
    PlayerActionRequest request = PlayerActionRequest::RateGame;
    int button = 0;  ///< 0 is the first button, which rates now.
    int stars = 0;
};

/// The player's answer to the window that asks for a rating: the bus carries it as a `PlayerActionRequest::RateGame` bag
/// [the button's index, the stars].
struct RateGameRequest {
    bool isPostponed = false;  ///< The player chose to be asked later; any button but the first.
    int stars = 0;             ///< Counted from zero for one star.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Reads a bag that another sender made in that order.
    static RateGameRequest FromParameters(const Parameters& parameters);
};

}  // namespace Orv
