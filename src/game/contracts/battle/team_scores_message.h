#pragma once

#include <array>

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// The two teams' scores, which the score counter tells the game controller's subscribers as `Message::ScoreUpdate`.
struct TeamScoresMessage {
    std::array<int, 2> byTeam{};  ///< In hundredths of a point, by team number.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Read by hand: the bag carries the scores as two ints, which the record keeps as one array.
    static TeamScoresMessage FromValues(const ValueList& values);
    static TeamScoresMessage FromParameters(const Parameters& parameters) { return FromValues(parameters.Values()); }
};

}  // namespace Orv
