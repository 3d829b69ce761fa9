/*
 * Picks cover for a bot and looks up behaviour configurations. A search takes the bot's position
 * and the enemies it knows of, drops the points that do not hide it or are held, and compares
 * walking distances over the navigation mesh. The zones come from Inject or SetMapZones, and
 * without them a search gives null.
 */
#include "game/bots/map/bot_ai_manager.h"

#include "engine/inject/container.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

constexpr float kLongestWayToCover = 100;  ///< Metres.

/// The mesh that the bots walk on; null while the map has none.
const NavMesh* BotsWalkMesh() {
    // The walkable surface is the engine's, which offers the running world's one through this accessor alone.
    return NavMeshSurface::Current();
}

/// Endless when there is no way.
float WayLength(const NavMesh& mesh, Vec3 from, Vec3 to) {
    // Infinity settles both uses in SearchZone: a point that the bot can't reach is dropped, while
    // an enemy without a way there doesn't rule the point out.
    const NavPath path = mesh.FindPath(from, to);
    return path.status == NavPath::Status::Invalid ? kInfinity : IBotAIManager::CalculateDistanceForPath(path);
}

}  // namespace

// With no known enemies, any point that isn't null passes.
bool IBotAIManager::CheckPointStillSafe(const MapPoint* mapPoint, std::span<const Vec3> knownEnemyPositions) {
    if (!mapPoint) return false;
    return knownEnemyPositions.empty() ||
           std::ranges::any_of(knownEnemyPositions, [&](Vec3 enemy) { return mapPoint->HidesFrom(enemy); });
}

float IBotAIManager::CalculateDistanceForPath(const NavPath& path) {
    float length = 0;
    // Starting at 1 gives each corner a predecessor, so a path of no corners or one has length 0.
    // Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7.
    for (size_t corner = 1; corner < path.corners.size(); ++corner)
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    return length;
}

void BotAIManager::Inject(Container& services) {
    services.Fill(m_playerList);
    // Zones of another type leave this null, which GetPointToHide checks for.
    m_mapZones = std::dynamic_pointer_cast<const MapZones>(m_playerList->MapZones());
    auto load = AssetManagment::AssetManager::LoadAllAsync<BotTypeConfig>(AddressableLabel::BotTypes, {}, false);
    // Blocks, so that the configurations are there once Inject returns; the result is taken before
    // the handle is released.
    load.WaitForCompletion();
    m_botsBehaviours = load.Result();
    load.Release();
}

const BotTypeConfig* BotAIManager::FindBehaviour(BotBehaviours behaviour) const {
    // The first match wins if two configurations share a type. The pointer returned is owned by
    // this list.
    const auto found = std::ranges::find(m_botsBehaviours, behaviour, &BotTypeConfig::botType);
    return found == m_botsBehaviours.end() ? nullptr : found->get();
}

const MapPoint* BotAIManager::GetPointToHide(Vec3 myPos, std::span<const Vec3> knownEnemyPositions) const {
    // SearchZone dereferences the mesh and ZoneAt needs at least one zone, so both are checked
    // here.
    if (!m_mapZones || m_mapZones->Zones().empty() || !BotsWalkMesh()) return nullptr;
    const MapZones::MapZone& zone = m_mapZones->ZoneAt(myPos);
    if (const MapPoint* point = SearchZone(zone, myPos, knownEnemyPositions)) return point;
    // Neighbours are tried only when the bot's own zone has nothing, and the first that yields a
    // point ends the search, even if a later one holds a nearer point.
    for (const int index : zone.neighbourIndexes) {
        if (const MapPoint* point = SearchZone(m_mapZones->Zones()[index], myPos, knownEnemyPositions)) return point;
    }
    return nullptr;
}

const MapPoint* BotAIManager::SearchZone(const MapZones::MapZone& zone, Vec3 myPos, std::span<const Vec3> enemies) const {
    const NavMesh& mesh = *BotsWalkMesh();
    const MapPoint* best = nullptr;
    float shortest = kLongestWayToCover;
    for (const MapPoint& point : zone.mapPoints) {
        // These tests come first because they spare the path searches below. Held points are
        // matched by exact equality with the raised position, not with Ground().
        if (!CheckPointStillSafe(&point, enemies) || std::ranges::count(m_busyPositions, point.position) > 0) continue;
        const float length = WayLength(mesh, myPos, point.Ground());
        const auto isOutrun = [&](Vec3 enemy) { return length < WayLength(mesh, enemy, point.Ground()); };
        // Both comparisons are strict: on equal lengths the earlier point stays, and a bot 12 m
        // away loses the point to an enemy who is also 12 m away.
        if (length >= shortest || !std::ranges::all_of(enemies, isOutrun)) continue;
        best = &point;
        shortest = length;
    }
    return best;
}

}  // namespace Orv
