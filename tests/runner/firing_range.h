#pragma once

#include "engine/core/math.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "runner/playthrough.h"

/// Soldiers that a test puts into a running battle, and the player's aim at them.
namespace Testing {

/// Fails the step when the player has no soldier.
Orv::SoldierController& OwnSoldier(Playthrough& play);

/// Asks for the first soldier that has lives left, past the screens.
void PickSoldier(Playthrough& play);
/// Puts the player's soldier somewhere else.
void PlaceOwnSoldier(Playthrough& play, Engine::Vec3 position, float yaw);

/// A soldier of the room that does nothing by itself, and has no spawn protection. It faces the player.
Orv::SoldierController& SpawnDummy(Playthrough& play, Engine::Vec3 position, bool isEnemy = true);

/// An enemy player's soldier that is fed the streams of the player's own, a little late and moved by `offset`.
Orv::SoldierController& SpawnEcho(Playthrough& play, Engine::Vec3 offset);

/// Moves the mouse until the camera looks at the point.
void AimAt(Playthrough& play, Engine::Vec3 point);
/// Moves the mouse, as a hand would, until the point lies under the sight that the HUD draws.
void AimSightAt(Playthrough& play, Engine::Vec3 point);

/// The middle of a hit box, such as "Head".
Engine::Vec3 HitBoxOf(const Orv::SoldierController& soldier, std::string_view bone);

}  // namespace Testing
