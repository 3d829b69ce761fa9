/*
 * Keeps a list of smoke balls with expiry times and tests lines of sight against those still in
 * the air. Expired clouds are removed when a new one is added, so the const queries skip them by
 * time themselves.
 */
#include "game/combat/throwables/smoke_screens.h"

#include "engine/core/clock.h"

namespace Orv {
namespace {

/// The square of the distance from a point to the nearest point of a segment.
float SqrDistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = Dot(along, along);
    // Clamping keeps the nearest point on the segment: for a line from 0 to 10 along x, a point at
    // x = 12 gives 1.2, cut to 1. A segment of no length counts as its start point.
    const float share = length > 0 ? std::clamp(Dot(point - from, along) / length, 0.0f, 1.0f) : 0.0f;
    return SqrLength(point - (from + along * share));
}

}  // namespace

void SmokeScreens::Add(Vec3 centre, float radius, float seconds) {
    std::erase_if(m_clouds, [now = Time::Now()](const Cloud& cloud) { return cloud.until <= now; });
    m_clouds.push_back({centre, radius, Time::Now() + seconds});
}

bool SmokeScreens::Hides(Vec3 from, Vec3 to) const {
    const float now = Time::Now();
    return std::ranges::any_of(m_clouds, [&](const Cloud& cloud) {
        return cloud.until > now && SqrDistanceToSegment(cloud.centre, from, to) < cloud.radius * cloud.radius;
    });
}

int SmokeScreens::Count() const {
    return static_cast<int>(
        std::ranges::count_if(m_clouds, [now = Time::Now()](const Cloud& cloud) { return cloud.until > now; }));
}

}  // namespace Orv
