#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
}

namespace Orv {

/// The arc of something thrown, under gravity's vertical pull `g` (negative).
namespace Ballistics {

/// The launch angle, in degrees with upward negative, to reach `end`; false and -45 when it is out of reach.
bool CalculateTrajectory(Vec3 start, Vec3 end, float muzzleVelocity, float& angle, float g);
/// The points of the flight, `timeResolution` seconds apart, for at most `maxTime` seconds or until it is back at its height.
std::vector<Vec3> GetBallisticPath(Vec3 startPos, Vec3 forward, float velocity, float timeResolution, float maxTime,
                                   Vec3 gravity);
float GetTimeOfFlight(float vel, float angle, float height, float g);
float CalculateMaxRange(float muzzleVelocity, float g);
/// No segment of the arc meets anything.
bool CheckBallisticPath(Physics& physics, const std::vector<Vec3>& arc);
/// The first point where the flight meets something, or zero.
Vec3 GetHitPosition(Physics& physics, Vec3 startPos, Vec3 forward, float velocity, Vec3 gravity);

}  // namespace Ballistics
}  // namespace Orv
