#include "game/contracts/vehicles/drive_changes.h"

namespace Orv {

Parameters MoveChange::ToParameters() const {
    return {direction, isBraking};
}

MoveChange MoveChange::FromParameters(const Parameters& parameters) {
    return {.direction = parameters.Get<int>(), .isBraking = parameters.Get<bool>()};
}

Parameters SteerChange::ToParameters() const {
    return {direction, speedShare};
}

SteerChange SteerChange::FromParameters(const Parameters& parameters) {
    return {.direction = parameters.Get<int>(), .speedShare = parameters.Get<float>()};
}

}  // namespace Orv
