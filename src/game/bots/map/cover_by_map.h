#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/ordered_map.h"
#include "game/bots/map/map_zones.h"

namespace Orv {

/// The cover of each map that has been fought on in this run. A map's colliders are the same at every load, and measuring them
/// is a good part of a battle's start, so each map is measured once.
class CoverByMap final : public virtual Object {
public:
    /// What was measured for `map` before; otherwise `zones`, measured now over `vertices` in `physics` and kept for the next
    /// time.
    std::shared_ptr<const MapZones> Measure(Physics& physics, const std::string& map, std::shared_ptr<MapZones> zones,
                                            std::span<const Vec3> vertices);

private:
    OrderedMap<std::string, std::shared_ptr<const MapZones>> m_measured;  ///< By the map's scene address.
};

}  // namespace Orv
