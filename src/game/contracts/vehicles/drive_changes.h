#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A vehicle starts or stops driving, as `Message::MoveStateChange` carries it.
struct MoveChange {
    int direction = 0;       ///< 1 forwards, -1 backwards; for a stop, the opposite of the way it went.
    bool isBraking = false;  ///< It stopped, rather than started.

    /// The bag [direction, isBraking].
    Parameters ToParameters() const;
    static MoveChange FromParameters(const Parameters& parameters) { return Unpack<MoveChange>(parameters); }
};

/// A vehicle starts or stops turning, as `Message::SteerStateChange` carries it.
struct SteerChange {
    int direction = 0;     ///< The sign of the turn; 0 when it stopped turning.
    float speedShare = 0;  ///< Where the vehicle's speed lies between its bounds, from 0 to 1.

    /// The bag [direction, speedShare].
    Parameters ToParameters() const;
    static SteerChange FromParameters(const Parameters& parameters) { return Unpack<SteerChange>(parameters); }
};

}  // namespace Orv
