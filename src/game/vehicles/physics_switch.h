#pragma once

namespace Orv {

class VehicleController;

namespace ExtensionMethods {

/// Hands a vehicle's body to the rocking effects, or back to its own collision: with the effects on it has no gravity, no
/// bumper and no box collider on its body; with them off it has a gravity of 45, its bumper and its body's box.
void SwitchPhysics(VehicleController& vehicle, bool enable);

}  // namespace ExtensionMethods
}  // namespace Orv
