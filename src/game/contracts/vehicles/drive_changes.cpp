/*
 * Packs a vehicle's move and steer changes into bags for the bus.
 */
#include "game/contracts/vehicles/drive_changes.h"

namespace Orv {

Parameters MoveChange::ToParameters() const {
    return Pack(*this);
}

Parameters SteerChange::ToParameters() const {
    return Pack(*this);
}

}  // namespace Orv
