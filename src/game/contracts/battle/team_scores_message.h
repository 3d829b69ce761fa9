#pragma once

#include <array>

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// The two teams' scores, which the score counter tells the game controller's subscribers as `Message::ScoreUpdate`.
struct TeamScoresMessage {
    std::array<int, 2> byTeam{};  ///< In hundredths of a point, by team number.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    static TeamScoresMessage FromValues(const ValueList& values);
    static TeamScoresMessage FromParameters(const Parameters& parameters) { return FromValues(parameters.Values()); }
};

}  // namespace Orv
