#pragma once

namespace Orv {
class IBattleController;
}

namespace Testing {

/// Plays the own soldier for one frame. All players keep to one open lane, where they sway, face the nearest enemy and go
/// through a drill of firing, reloading and switching weapons.
void Autopilot(Orv::IBattleController& battle);

}  // namespace Testing
