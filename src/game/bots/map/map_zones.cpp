/*
 * Turns the vertices of a navigation mesh into cover points, sorted into a grid of zones, and
 * reads and writes them as asset fields. Measuring casts a ring of level rays from each vertex and
 * stores how far they get; HidesFrom later looks up the ray nearest to the enemy's direction. The
 * two must therefore agree on where the ring starts and which way it turns. Zones lie column by
 * column, and whatever fills or indexes them has to keep the order of IndexOf.
 */
#include "game/bots/map/map_zones.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace Orv {
namespace {

// 360 / 180 = 2 degrees between neighbouring rays.
constexpr float kDegreesPerRay = 360.f / MapPoint::kRaysCount;
constexpr int kTooEnclosed = 80;  ///< Rays that end a metre or more away.
constexpr float kFarthest = 255;

Json VectorJson(Vec3 vector) {
    return Json::Array({vector.x, vector.y, vector.z});
}

}  // namespace

void MapPoint::Describe(Fields& fields) {
    fields.Required("position", position);
    fields.Required("forSittingOnly", forSittingOnly);
    std::string ring;
    fields.Required("distances", ring);
    // The loop below reads two digits for each ray, so the length is checked first.
    if (ring.size() != 2 * distances.size()) fields.Fail(fmt::format("the distances need {} hexadecimal digits", 2 * kRaysCount));
    for (size_t ray = 0; ray < distances.size(); ++ray) {
        const char* digits = ring.data() + 2 * ray;
        // The parse stops at the first character that is no hexadecimal digit: "1g" ends one short
        // of the expected end and fails.
        if (std::from_chars(digits, digits + 2, distances[ray], 16).ptr != digits + 2)
            fields.Fail(fmt::format("the distances hold \"{}\", which is no hexadecimal byte", std::string_view(digits, 2)));
    }
}

Json MapPoint::ToJson() const {
    std::string ring;
    // Padding to two digits keeps the ring at the fixed length that Describe demands: 5 becomes
    // "05".
    for (const std::uint8_t distance : distances) ring += fmt::format("{:02x}", distance);
    return Json::Object({{"position", VectorJson(position)}, {"forSittingOnly", forSittingOnly}, {"distances", ring}});
}

void MapZones::MapZone::Describe(Fields& fields) {
    fields.Required("neighbourIndexes", neighbourIndexes);
    fields.Required("mapPoints", mapPoints);
}

bool MapPoint::HidesFrom(Vec3 enemy) const {
    // Adding half a step picks the nearest ray instead of the one before: a bearing of 359 degrees
    // becomes 360, wraps to 0 and selects ray 0. The projection drops the height difference from
    // the bearing.
    const float angle = Repeat(SignedAngle(kRight, ProjectOnPlane(enemy - Ground(), kUp), kUp) + kDegreesPerRay / 2, 360);
    // The remainder keeps the index inside the ring should rounding bring the angle up to a full
    // turn.
    return Distance(position, enemy) >= distances[ToInt(angle / kDegreesPerRay) % kRaysCount];
}

void MapZones::Describe(Fields& fields) {
    fields.Required("zoneRowCount", m_rowCount);
    fields.Required("zoneColumnCount", m_columnCount);
    fields.Optional("obstacles", m_obstacles);
    if (m_rowCount < 1 || m_columnCount < 1) fields.Fail("the grid needs a row and a column");
    // A file without zones is complete here; its corners and zone size come from
    // CalculateMapZones.
    if (!fields.Optional("zones", m_zones)) return;
    fields.Required("bottomLeftCorner", m_bottomLeftCorner);
    fields.Required("topRightCorner", m_topRightCorner);
    fields.Required("zoneWidth", m_zoneSize.x);
    fields.Required("zoneHeight", m_zoneSize.y);
    const int count = m_rowCount * m_columnCount;
    if (std::ssize(m_zones) != count) fields.Fail(fmt::format("the grid has {} zones, not {}", count, m_zones.size()));
    for (const MapZone& zone : m_zones) {
        // BotAIManager indexes the zones with these numbers unchecked, so a bad one has to be
        // caught at loading.
        if (std::ranges::any_of(zone.neighbourIndexes, [&](int index) { return index < 0 || index >= count; }))
            fields.Fail("a zone's neighbour lies outside the grid");
    }
}

// Leaves out the row and column counts and the obstacles, which measuring takes as given and
// doesn't change.
Json MapZones::Measured() const {
    Json zones = Json::Array();
    for (const MapZone& zone : m_zones) {
        Json points = Json::Array();
        for (const MapPoint& point : zone.mapPoints) points.Push(point.ToJson());
        zones.Push(Json::Object({{"neighbourIndexes", Json::ArrayOf(zone.neighbourIndexes)}, {"mapPoints", std::move(points)}}));
    }
    return Json::Object({{"bottomLeftCorner", VectorJson(m_bottomLeftCorner)},
                         {"topRightCorner", VectorJson(m_topRightCorner)},
                         {"zoneWidth", m_zoneSize.x},
                         {"zoneHeight", m_zoneSize.y},
                         {"zones", std::move(zones)}});
}

void MapZones::CalculateMapZones(Physics& physics, std::span<const Vec3> vertices) {
    // The bounds start from the first vertex. With none, whatever zones were there before stay.
    if (vertices.empty()) return;
    Log::Error("The STARTED MapPoints count is {}", vertices.size());
    Bounds bounds{vertices.front()};
    for (const Vec3& vertex : vertices) bounds.Encapsulate(vertex);
    m_bottomLeftCorner = bounds.Min();
    m_topRightCorner = bounds.Max();
    // Columns divide x and rows divide z: 100 by 60 metres in 5 columns and 3 rows makes zones of
    // 20 by 20.
    m_zoneSize = Vec2(bounds.Size().x, bounds.Size().z) / Vec2(m_columnCount, m_rowCount);

    m_zones.clear();
    for (int column = 0; column < m_columnCount; ++column) {
        // Rows run in the inner loop to match IndexOf: with 3 rows, column 2 and row 1 is the
        // eighth zone pushed, index 1 + 2 * 3 = 7.
        for (int row = 0; row < m_rowCount; ++row) m_zones.push_back({.neighbourIndexes = NeighboursOf({column, row})});
    }
    int standing = 0, sitting = 0;
    for (const Vec3& vertex : vertices) {
        const glm::ivec2 cell = CellOf(vertex);
        // CellOf doesn't clamp. With 5 columns of 20 m, an offset of 100 m gives column 5, one
        // past the last, and the vertex is skipped.
        if (cell.x >= m_columnCount || cell.y >= m_rowCount) continue;
        auto point = Measure(physics, vertex, false);
        // Crouching height is tried only when standing height fails, so a vertex yields one point
        // at most.
        if (!point) point = Measure(physics, vertex, true);
        if (!point) continue;
        ++(point->forSittingOnly ? sitting : standing);
        m_zones[IndexOf(cell)].mapPoints.push_back(*point);
    }
    Log::Error("The TOTAL StandingPositionMapPoints count is {}", standing);
    Log::Error("The TOTAL SittingPositionMapPoints count is {}", sitting);
}

const MapZones::MapZone& MapZones::ZoneAt(Vec3 position) const {
    // Clamping sends a position outside the grid to the closest edge cell. With no zones at all,
    // at() throws.
    return m_zones.at(IndexOf(glm::clamp(CellOf(position), {0, 0}, {m_columnCount - 1, m_rowCount - 1})));
}

glm::ivec2 MapZones::CellOf(Vec3 position) const {
    const Vec3 offset = position - m_bottomLeftCorner;
    return {ToInt(offset.x / m_zoneSize.x), ToInt(offset.z / m_zoneSize.y)};
}

std::vector<int> MapZones::NeighboursOf(glm::ivec2 cell) const {
    std::vector<int> indexes;
    // The block of 3 by 3 cells is cut off at the grid's border, then the cell itself is removed.
    // In a grid of 3 rows and 2 columns, cell (0, 0) collects 0, 1, 3, 4 and keeps 1, 3, 4.
    for (int column = std::max(cell.x - 1, 0); column <= std::min(cell.x + 1, m_columnCount - 1); ++column) {
        for (int row = std::max(cell.y - 1, 0); row <= std::min(cell.y + 1, m_rowCount - 1); ++row)
            indexes.push_back(IndexOf({column, row}));
    }
    std::erase(indexes, IndexOf(cell));
    return indexes;
}

std::optional<MapPoint> MapZones::Measure(Physics& physics, Vec3 vertex, bool sitting) const {
    MapPoint point{vertex + kUp * (sitting ? MapPoint::kSittingHeight : MapPoint::kStandingHeight), sitting};
    for (int ray = 0, blocked = 0; ray < MapPoint::kRaysCount; ++ray) {
        const float angle = static_cast<float>(ray) * kDegreesPerRay * kDegToRad;
        const auto hit = physics.Raycast({point.position, {std::cos(angle), 0, -std::sin(angle)}}, kInfinity, m_obstacles);
        // The cap makes the distance fit a byte, and the cast drops the fraction: 300 m is stored
        // as 255, 3.7 m as 3 and 0.6 m as 0.
        point.distances[ray] = hit ? static_cast<std::uint8_t>(std::min(hit->distance, kFarthest)) : 0;
        // Rays stored as 0 don't count. The 80th that does rejects the vertex at once and saves
        // the remaining casts; 79 still pass.
        if (point.distances[ray] != 0 && ++blocked == kTooEnclosed) return std::nullopt;
    }
    return point;
}

}  // namespace Orv
