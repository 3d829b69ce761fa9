#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class World;
}

namespace Orv {

/// Poses composed through a parent, and accelerations estimated from a short history of samples. Each estimator keeps one stream
/// of samples for the world it is given, so two callers of one estimator share, and spoil, each other's history.
namespace SceneMath {

/// Makes the two scratch objects that `TransformWithParent` moves; a later call makes a new pair.
void Init(Engine::World& world);
/// Where a child ends up once its parent has moved from the start pose to the new one. Throws before `Init`.
void TransformWithParent(Engine::World& world, Quat& childRotation, Vec3& childPosition, Quat parentRotation, Vec3 parentPosition,
                         Quat startParentRotation, Vec3 startParentPosition, Quat startChildRotation, Vec3 startChildPosition);
/// Records a position at this frame's game time and, once `samples` of them (at least 3) are recorded, gives the acceleration
/// over the window in metres per second squared. False, with zero, while the history is short or two samples share a time.
/// The history keeps the size of the first call.
bool LinearAcceleration(Engine::World& world, Vec3& vector, Vec3 position, int samples);
/// The same for a rotation, in degrees per second squared about each Euler axis.
bool AngularAcceleration(Engine::World& world, Vec3& vector, Quat rotation, int samples);
/// A rotation's Euler angles, each taken into (-180, 180], over the time it took: degrees per second.
Vec3 RotDiffToSpeedVec(Quat rotation, float deltaTime);

}  // namespace SceneMath
}  // namespace Orv
