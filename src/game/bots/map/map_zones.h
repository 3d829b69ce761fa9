#pragma once

#include <array>
#include <span>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

/// A place to take cover at, and how far it is from there to the next obstacle all around.
struct MapPoint {
    static constexpr float kStandingHeight = 1.5f;  ///< Metres above the ground.
    static constexpr float kSittingHeight = 0.5f;   ///< Metres above the ground, for a crouching soldier.
    static constexpr int kRaysCount = 180;

    void Describe(Fields& fields);
    Json ToJson() const;

    Vec3 Ground() const { return position - kUp * (forSittingOnly ? kSittingHeight : kStandingHeight); }
    /// Whether the enemy stands at or beyond the first obstacle in its direction.
    bool HidesFrom(Vec3 enemy) const;

    bool operator==(const MapPoint&) const = default;

    Vec3 position{0};  ///< Metres.
    bool forSittingOnly = true;
    /// Whole metres, from +x round towards -z. A ray that meets nothing has 0 too.
    std::array<std::uint8_t, kRaysCount> distances{};  ///< In a file, two hexadecimal digits each.
};

/// A map's cover points, in a grid of zones. They are measured when the map is made, and a battle only reads them.
class MapZones final : public Asset {
public:
    /// One cell of the grid.
    struct MapZone {
        void Describe(Fields& fields);

        bool operator==(const MapZone&) const = default;

        std::vector<MapPoint> mapPoints;
        std::vector<int> neighbourIndexes;
    };

    void Describe(Fields& fields) override;

    /// Tries each vertex of the navigation mesh against the colliders that stand now in `physics`: the making of the map's
    /// cover, which no battle does.
    void CalculateMapZones(Physics& physics, std::span<const Vec3> vertices);
    /// What `CalculateMapZones` found, as the members of the asset's file that hold it.
    Json Measured() const;
    /// Column by column; empty until they are calculated.
    const std::vector<MapZone>& Zones() const { return m_zones; }
    /// The nearest zone for a position outside the grid.
    const MapZone& ZoneAt(Vec3 position) const;

private:
    glm::ivec2 CellOf(Vec3 position) const;
    int IndexOf(glm::ivec2 cell) const { return cell.y + cell.x * m_rowCount; }
    std::vector<int> NeighboursOf(glm::ivec2 cell) const;
    std::optional<MapPoint> Measure(Physics& physics, Vec3 vertex, bool sitting) const;

    int m_rowCount = 1;
    int m_columnCount = 1;
    LayerMask m_obstacles = LayerMask::All();
    Vec3 m_bottomLeftCorner{0};  ///< Metres.
    Vec3 m_topRightCorner{0};    ///< Metres.
    Vec2 m_zoneSize{1};          ///< Metres.
    std::vector<MapZone> m_zones;
};

}  // namespace Orv
