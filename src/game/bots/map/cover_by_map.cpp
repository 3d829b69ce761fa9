/*
 * Answers from a cache keyed by map, so on a hit the zones and vertices passed in go unused.
 */
#include "game/bots/map/cover_by_map.h"

namespace Orv {

std::shared_ptr<const MapZones> CoverByMap::Measure(Physics& physics, const std::string& map, std::shared_ptr<MapZones> zones,
                                                    std::span<const Vec3> vertices) {
    if (const auto* measured = m_measured.Find(map)) return *measured;
    // Must precede the store, which keeps the zones as const.
    zones->CalculateMapZones(physics, vertices);
    return m_measured.Set(map, std::move(zones));
}

}  // namespace Orv
