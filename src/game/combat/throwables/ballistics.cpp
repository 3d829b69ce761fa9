/*
 * Solves throws under constant gravity and samples a flight as points, whose neighbours are joined
 * by straight segments for the physics tests. GetHitPosition walks a path it builds with
 * GetBallisticPath, while CheckBallisticPath takes one already built. No state is kept between
 * calls.
 */
#include "game/combat/throwables/ballistics.h"

#include "engine/physics/physics.h"

namespace Orv::Ballistics {
namespace {

constexpr float kUnreachable = -45;      ///< Degrees: the angle given for a target out of reach.
constexpr float kHitResolution = 0.35f;  ///< Seconds.

}  // namespace

// A level throw at speed 10 with g = -10 over 10 m has a discriminant of 10000 - 100 * 100 = 0 and
// yields -45, the same number as out of reach, so callers must go by the returned bool.
bool CalculateTrajectory(Vec3 start, Vec3 end, float muzzleVelocity, float& angle, float g) {
    const float dx = end.x - start.x, dz = end.z - start.z;
    const float sqrDistance = dx * dx + dz * dz;
    const float dy = end.y - start.y;
    const float v2 = muzzleVelocity * muzzleVelocity;
    const float discriminant = v2 * v2 + (2 * dy * v2 - sqrDistance * g) * g;
    if (discriminant < 0) {
        angle = kUnreachable;
        return false;
    }
    angle = std::atan2(std::sqrt(sqrDistance) * -g, v2 + std::sqrt(discriminant)) * -57.29578f;
    return true;
}

std::vector<Vec3> GetBallisticPath(Vec3 startPos, Vec3 forward, float velocity, float timeResolution, float maxTime,
                                   Vec3 gravity) {
    const float theta = Angle(forward, kUp) * kDegToRad;
    const float flight = std::min(maxTime, -2 * velocity * std::sin(theta) / gravity.y);
    std::vector<Vec3> points;
    // A zero resolution would divide by zero below, and a negative flight would reserve a negative
    // count.
    if (timeResolution <= 0 || flight <= 0) return points;
    // A flight of 1 s at 0.35 s a step gives ceil(2.86) = 3 points, at 0, 0.35 and 0.7 s.
    const int count = CeilToInt(flight / timeResolution);
    points.reserve(count);
    Vec3 position = startPos;
    Vec3 speed = forward * velocity;
    for (int step = 0; step < count; ++step) {
        points.push_back(position);
        position += speed * timeResolution;
        speed += gravity * timeResolution;
    }
    return points;
}

// Takes radians, unlike the degrees CalculateTrajectory gives, and ignores the height: speed 10 at
// 0.5236 with g = -10 lasts 1 s.
float GetTimeOfFlight(float vel, float angle, float, float g) {
    return -2 * vel * std::sin(angle) / g;
}

float CalculateMaxRange(float muzzleVelocity, float g) {
    return muzzleVelocity * muzzleVelocity / -g;
}

bool CheckBallisticPath(Physics& physics, const std::vector<Vec3>& arc) {
    // An arc of fewer than two points has no segment and so passes.
    for (std::size_t i = 1; i < arc.size(); ++i) {
        if (physics.IsLineBlocked(arc[i - 1], arc[i])) return false;
    }
    return true;
}

Vec3 GetHitPosition(Physics& physics, Vec3 startPos, Vec3 forward, float velocity, Vec3 gravity) {
    const auto arc = GetBallisticPath(startPos, forward, velocity, kHitResolution, kInfinity, gravity);
    for (std::size_t i = 1; i < arc.size(); ++i) {
        if (const auto hit = physics.Linecast(arc[i - 1], arc[i])) return hit->point;
    }
    return Vec3(0);
}

}  // namespace Orv::Ballistics
