/*
 * Bakes solids into a navigation mesh with Recast and answers questions about it with Detour. The
 * constructor turns the solids into triangles, has `Baker` make one tile of polygons from them,
 * and then switches off the polygons that cannot be reached from the origin. The queries first
 * snap their points to the mesh through `Locate`, and the shared filter keeps them off the
 * polygons that were switched off.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

constexpr float kCellHeight = 0.1f;  ///< Metres.
constexpr float kPathEndReach = 3;   ///< Metres that the ends of a path may lie off the mesh.
// Also the limit on corners. A path cut off here does not end in the goal's polygon and so counts
// as partial.
constexpr int kMostPolygons = 512;   ///< Of one path.
constexpr int kSearchNodes = 4096;
// A polygon flag. Detour's default filter passes a polygon only if it has some flag set, so
// clearing the flags takes it out of every query.
constexpr unsigned short kReachable = 1;

// Recast's objects must go back through its own free functions, so the pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Recast and Detour report failure by return value; this turns it into an exception, and the
// owning pointers clean up on the way out.
void Require(bool holds) {
    if (!holds) throw std::runtime_error("The navigation mesh cannot be built");
}

/// Three corners for each triangle.
using Triangles = std::vector<Vec3>;

void AddFaces(const BoxSolid& box, Triangles& triangles) {
    // The bits of a corner's number pick its side in x, y and z.
    constexpr int kCorners[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                                1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3};
    for (const int corner : kCorners) {
        // Corner 5 is 101 in binary: x is 1, y is 0 and z is 1, which gives the side (1, -1, 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.f - 1.f;
        triangles.push_back(box.center + box.rotation * (side * box.halfSize));
    }
}

// A capsule goes in as the upright box around it, so it takes up a little more room at the corners
// than its round shape.
void AddFaces(const CapsuleSolid& capsule, Triangles& triangles) {
    const Bounds bounds = BoundsOf(capsule);
    AddFaces(BoxSolid{bounds.center, Quat(1, 0, 0, 0), bounds.extents}, triangles);
}

void AddFaces(const TriangleSolid& face, Triangles& triangles) {
    triangles.insert(triangles.end(), {face.a, face.b, face.c});
}

/// Turns triangles into walkable polygons, by way of voxels.
class Baker {
public:
    // The height is rounded up, so that the headroom is never less than asked for: 1.85 metres
    // become 19 cells of 0.1. The steps must run in this order, as each reads what the one before
    // it made.
    Baker(const Triangles& triangles, const NavMeshSettings& settings)
        : m_settings(settings),
          m_height(CeilToInt(settings.height / kCellHeight)),
          m_climb(RoundToInt(settings.stepHeight / kCellHeight)) {
        // `Rasterise` starts its bounds from the first corner, so there must be one.
        Require(!triangles.empty());
        FindOpenSpace(*Rasterise(triangles));
        Outline();
    }

    /// The polygons as one tile, for Detour to own.
    std::span<unsigned char> MakeTile() const {
        // These fields only point into the Recast meshes. `dtCreateNavMeshData` copies them into a
        // new block, which outlives the baker and belongs to the caller. The walker's sizes are in
        // metres here, whereas the Recast steps take cells.
        dtNavMeshCreateParams tile{.verts = m_polygons->verts,
                                   .vertCount = m_polygons->nverts,
                                   .polys = m_polygons->polys,
                                   .polyFlags = m_polygons->flags,
                                   .polyAreas = m_polygons->areas,
                                   .polyCount = m_polygons->npolys,
                                   .nvp = m_polygons->nvp,
                                   .detailMeshes = m_relief->meshes,
                                   .detailVerts = m_relief->verts,
                                   .detailVertsCount = m_relief->nverts,
                                   .detailTris = m_relief->tris,
                                   .detailTriCount = m_relief->ntris,
                                   .walkableHeight = m_settings.height,
                                   .walkableRadius = m_settings.radius,
                                   .walkableClimb = m_settings.stepHeight,
                                   .cs = m_settings.cellSize,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        rcVcopy(tile.bmin, m_polygons->bmin);
        rcVcopy(tile.bmax, m_polygons->bmax);
        unsigned char* bytes = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &bytes, &size));
        return {bytes, static_cast<size_t>(size)};
    }

private:
    Owned<rcHeightfield> Rasterise(const Triangles& triangles) {
        Bounds bounds{triangles.front()};
        for (const Vec3& corner : triangles) bounds.Encapsulate(corner);
        const Vec3 min = bounds.Min();
        // The added layer of air gives the field some height even when all the solids make up one
        // flat floor.
        const Vec3 max = bounds.Max() + kUp;
        // Only x and z are used. Rounding up keeps the last, partly covered cell: 10.1 metres in
        // cells of 0.2 are 50.5, so 51.
        const Vec3 cells = bounds.Size() / m_settings.cellSize;
        Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&m_context, *voxels, CeilToInt(cells.x), CeilToInt(cells.z), &min.x, &max.x,
                                    m_settings.cellSize, kCellHeight));

        std::vector<unsigned char> areas;
        for (size_t at = 0; at < triangles.size(); at += 3) {
            const float tilt = Angle(Plane::FromPoints(triangles[at], triangles[at + 1], triangles[at + 2]).normal, kUp);
            // The winding of a face may go either way, so a normal 170 degrees from up counts as a
            // tilt of 10. There must be one entry for every three corners.
            areas.push_back(std::min(tilt, 180 - tilt) <= m_settings.slopeLimit ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        Require(
            rcRasterizeTriangles(&m_context, &triangles[0].x, areas.data(), static_cast<int>(areas.size()), *voxels, m_climb));
        // This filter can make spans walkable, while the next two only rule spans out. It goes
        // first so that they also judge what it added.
        rcFilterLowHangingWalkableObstacles(&m_context, m_climb, *voxels);
        rcFilterLedgeSpans(&m_context, m_height, m_climb, *voxels);
        rcFilterWalkableLowHeightSpans(&m_context, m_height, *voxels);
        return voxels;
    }

    void FindOpenSpace(rcHeightfield& voxels) {
        // Regions below the first size are dropped, and those below the second are joined to a
        // neighbour where possible. With cells of 0.25 metres, that is 1 and 25 square metres.
        constexpr int kSmallestRegion = 16, kMergedRegion = 400;  // Cells.
        // Eroding by the radius, rounded up to whole cells, keeps the walker's width away from
        // walls, so that queries can treat it as a point. The regions are grown from the distance
        // field, which must therefore be built after the erosion.
        Require(rcBuildCompactHeightfield(&m_context, m_height, m_climb, voxels, *m_space) &&
                rcErodeWalkableArea(&m_context, CeilToInt(m_settings.radius / m_settings.cellSize), *m_space) &&
                rcBuildDistanceField(&m_context, *m_space) &&
                rcBuildRegions(&m_context, *m_space, 0, kSmallestRegion, kMergedRegion));
    }

    void Outline() {
        constexpr float kOutlineError = 0.9f;  // Cells.
        constexpr int kLongestEdge = 48;       // Cells.
        constexpr float kReliefSpacing = 2;    // Metres.
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&m_context, *m_space, kOutlineError, kLongestEdge, *contours) &&
                rcBuildPolyMesh(&m_context, *contours, DT_VERTS_PER_POLYGON, *m_polygons) &&
                rcBuildPolyMeshDetail(&m_context, *m_polygons, *m_space, kReliefSpacing, kCellHeight, *m_relief));
        // Recast leaves the flags at 0, which the filter would refuse; without this, the search
        // for the start polygon would find nothing.
        std::fill_n(m_polygons->flags, m_polygons->npolys, kReachable);
    }

    NavMeshSettings m_settings;
    int m_height;  ///< Cells, like the climb.
    int m_climb;
    // False turns off Recast's log and timers.
    rcContext m_context{false};
    Owned<rcCompactHeightfield> m_space{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> m_polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> m_relief{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// A point of the mesh and its polygon.
struct Spot {
    // 0 is Detour's reference to no polygon.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

}  // namespace

void NavMeshSettings::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("height", height);
    fields.Optional("stepHeight", stepHeight);
    fields.Optional("slopeLimit", slopeLimit);
    fields.Optional("cellSize", cellSize);
    // The baker divides by the cell size.
    if (cellSize <= 0) fields.Fail("the cell size must be above 0");
}

// The query keeps a pointer to the mesh, so both live at a fixed place on the heap, and the mesh
// is declared first to be destroyed last.
struct NavMesh::Native {
    std::optional<Spot> Locate(Vec3 point, float reach) const {
        const Vec3 extents(reach);
        Spot spot;
        query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
        // Detour searches a box, whose corners lie farther away than `reach`: with 3 metres, up to
        // about 5.2. The distance test trims the box to a ball.
        return spot.polygon && Distance(spot.point, point) <= reach ? std::optional(spot) : std::nullopt;
    }

    /// Switches off every polygon that cannot be walked to from `start`, and gives the corners of the others.
    std::vector<Vec3> KeepReachable(dtPolyRef start) {
        // The baker makes a single tile, which sits at 0, 0, 0.
        const dtMeshTile& tile = *mesh.getTileAt(0, 0, 0);
        // The flags double as the marks of the search below, so they must all start at 0.
        for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) polygon.flags = 0;
        std::vector<bool> isUsed(tile.header->vertCount);
        for (std::vector<dtPolyRef> open{start}; !open.empty();) {
            dtPoly& polygon = tile.polys[mesh.decodePolyIdPoly(open.back())];
            open.pop_back();
            // A polygon can be waiting more than once, as several neighbours link to it. The
            // second visit stops here, which also ends the search on loops.
            if (std::exchange(polygon.flags, kReachable) == kReachable) continue;
            for (const unsigned short vertex : std::span(polygon.verts, polygon.vertCount)) isUsed[vertex] = true;
            for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
                open.push_back(tile.links[link].ref);
        }
        std::vector<Vec3> corners;
        for (size_t vertex = 0; vertex < isUsed.size(); ++vertex) {
            // Going by vertex rather than by polygon gives a shared corner just once.
            if (isUsed[vertex]) corners.push_back(glm::make_vec3(tile.verts + vertex * 3));
        }
        return corners;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(std::span<const Solid> solids, const NavMeshSettings& settings, Vec3 origin)
    : m_native(std::make_unique<Native>()) {
    Triangles triangles;
    // The type of the shape picks the overload, so a new kind of solid needs an `AddFaces` of its
    // own.
    for (const Solid& solid : solids) std::visit([&](const auto& shape) { AddFaces(shape, triangles); }, solid);
    const auto tile = Baker(triangles, settings).MakeTile();
    // The flag hands the tile's memory to the mesh, which frees it. The query is set up second
    // because it reads the finished mesh.
    Require(dtStatusSucceed(m_native->mesh.init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA)) &&
            dtStatusSucceed(m_native->query.init(&m_native->mesh, kSearchNodes)));
    // Must run while all polygons still carry their flag. The polygon found here decides which
    // connected part of the mesh is kept.
    const auto start = m_native->Locate(origin, kPathEndReach);
    if (!start) throw std::runtime_error(fmt::format("There is no floor to walk on near {}", origin));
    m_vertices = m_native->KeepReachable(start->polygon);
}

// Defined here because destroying the pointer needs the complete `Native`.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    // A wide search looks at every polygon in its box, and most points lie on the mesh or right beside it.
    auto spot = m_native->Locate(point, std::min(maxDistance, kPathEndReach));
    // Only a first search that found nothing is widened; a hit within the short reach is already
    // the nearest.
    if (!spot && maxDistance > kPathEndReach) spot = m_native->Locate(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::Raycast(Vec3 from, Vec3 to) const {
    const auto start = m_native->Locate(from, kPathEndReach);
    // A start off the mesh counts as blocked on the spot.
    if (!start) return from;
    dtRaycastHit hit{};
    m_native->query.raycast(start->polygon, &start->point.x, &to.x, &m_native->filter, 0, &hit);
    // `t` is the fraction of the way to the wall, and a huge number when nothing is in the way.
    // From x = 0 to x = 8, a `t` of 0.25 gives x = 2. The height is that of the straight line, not
    // of the floor.
    return hit.t < 1 ? std::optional(Lerp(start->point, to, hit.t)) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = m_native->Locate(from, kPathEndReach);
    auto goal = m_native->Locate(to, kPathEndReach);
    if (!start || !goal) return {};

    const dtNavMeshQuery& query = m_native->query;
    dtPolyRef polygons[kMostPolygons];
    int count = 0;
    // When the goal cannot be reached, Detour gives the way to the polygon that came nearest to
    // it.
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &m_native->filter, polygons, &count,
                   kMostPolygons);
    if (count == 0) return {};

    float corners[kMostPolygons * 3];
    int cornerCount = 0;
    // Pulls the chain of polygons tight, leaving the start, the turns and the end. On a partial
    // path the end is moved onto the last polygon.
    query.findStraightPath(&start->point.x, &goal->point.x, polygons, count, corners, nullptr, nullptr, &cornerCount,
                           kMostPolygons);
    NavPath path{polygons[count - 1] == goal->polygon ? NavPath::Status::Complete : NavPath::Status::Partial};
    for (int corner = 0; corner < cornerCount; ++corner) path.corners.push_back(glm::make_vec3(corners + corner * 3));
    return path;
}

}  // namespace Engine
