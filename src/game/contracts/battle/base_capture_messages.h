#pragma once

#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// How much of a base its team still holds, which the base dispatcher tells its subscribers as `Message::CaptureBase`.
struct BaseHoldMessage {
    int baseId = -1;
    float hold = 0;  ///< Share of the base still held, from 0 (taken) to 1 (untouched).

    Parameters ToParameters() const;
    static BaseHoldMessage FromParameters(const Parameters& parameters) { return Unpack<BaseHoldMessage>(parameters); }
};

/// A base that fell, which the base dispatcher tells its subscribers as `Message::CapturedBase`.
struct BaseCapturedMessage {
    int team = -1;    ///< The team that took it.
    int buffId = -1;  ///< The buff that the taking team earns; -1 is none.

    Parameters ToParameters() const;
    static BaseCapturedMessage FromParameters(const Parameters& parameters) { return Unpack<BaseCapturedMessage>(parameters); }
};

}  // namespace Orv
