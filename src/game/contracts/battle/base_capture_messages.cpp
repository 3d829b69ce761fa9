#include "game/contracts/battle/base_capture_messages.h"

namespace Orv {

Parameters BaseHoldMessage::ToParameters() const {
    return {baseId, hold};
}

BaseHoldMessage BaseHoldMessage::FromParameters(const Parameters& parameters) {
    return {.baseId = parameters.Get<int>(), .hold = parameters.Get<float>()};
}

Parameters BaseCapturedMessage::ToParameters() const {
    return {team, buffId};
}

BaseCapturedMessage BaseCapturedMessage::FromParameters(const Parameters& parameters) {
    return {.team = parameters.Get<int>(0), .buffId = parameters.Get<int>(1)};
}

}  // namespace Orv
