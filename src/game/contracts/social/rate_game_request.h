#pragma once

#include "game/foundation/bus/parameters.h"

namespace Orv {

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
