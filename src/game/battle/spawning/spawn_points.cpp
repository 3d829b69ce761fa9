/*
 * Keeps the spawn points of a map and chooses among them. OnCreated fills one list of points per
 * team, or switches the object off if it serves the other kind of mode. Choices go through
 * UsableTeam, which turns a team number into a valid list, and IsFree, which weighs reservations
 * and nearby units. Reservations are made by GetRandomIndex or mirrored from messages, and are
 * cleared some time after the battle starts.
 */
#include "game/battle/spawning/spawn_points.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/battle/literal_keys.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/player_left_message.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/realtime/players/player_connected_message.h"
#include "game/realtime/players/player_controller.h"
#include "game/realtime/players/player_team_changed.h"

namespace Orv {
namespace {

/// A unit that left the battle, named by its player's id where the sender gives one.
struct GoneUnitNews {
    std::optional<int> playerId;
};

constexpr float kCheckRadius = 4;          ///< Metres.
constexpr float kBlockingDistance = 8;     ///< Metres.
constexpr float kReservationSeconds = 10;  ///< After the start of the battle.
constexpr float kGroundSearchDepth = 100;  ///< Metres.
constexpr float kGroundClearance = 0.05f;

// True when no unit's collider touches the sphere around the point. Units on the Friend layer are
// looked for only in team mode.
bool CheckPointAccessibility(Physics& physics, const Vec3& position) {
    LayerMask units = Layer::Mask({Layer::Key::Enemy, Layer::Key::Player}) | Layer::BotsCommonMask();
    if (IGameData::IsTeamMode()) units = units | Layer::Mask({Layer::Key::Friend});
    return physics.OverlapSphere(position, kCheckRadius, units).empty();
}

}  // namespace

void SpawnPoints::Inject(Container& services) {
    services.Fill(m_profile, m_teamManager, m_battleController, m_physics);
}

bool SpawnPoints::FitsGameMode() const {
    return Owner().Name().ends_with(IGameData::IsTeamMode() ? "_T" : "_D");
}

void SpawnPoints::OnCreated() {
    if (FitsGameMode()) return CollectPoints();
    Owner().SetActive(false);
}

void SpawnPoints::OnFirstFrame() {
    m_teamManager->AddSubscriber(*this);
    Dispatcher::Subscribe(EventId::PlayerTeamChanged, *this, [this](const PlayerTeamChanged& change) {
        MirrorReservation(change.newTeam, change.playerId, change.spawnPoint);
    });
}

void SpawnPoints::CollectPoints() {
    const SceneObject* first = Owner().Find("0");
    const SceneObject* second = Owner().Find("1");
    // Without these objects m_points stays empty, and a later request for a point throws in
    // UsableTeam.
    if (!first || (!second && IGameData::IsTeamMode())) {
        return Log::Error("SpawnPoints Parent not found! The object SpawnPoints must contains object <0> in both modes and "
                          "object <1> only in team mode.");
    }
    m_points.push_back(first->Children());
    // The position in m_points is the team number, so "0" has to be added before "1".
    if (second) m_points.push_back(second->Children());
}

void SpawnPoints::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    // Reservations hold until 10 seconds into the battle; from then on only active state and
    // nearby units decide whether a point is free.
    case Message::BattleStarted: After(*this, kReservationSeconds, [this] { m_reservedPoints.clear(); }); return;
    case Message::PlayerConnected:
        if (const auto* player = Unpack<PlayerConnectedMessage>(parameters).player)
            MirrorReservation(player->Team(), player->ID(), player->ReservedSpawnPoint());
        return;
    case Message::Disconnected: {
        const PlayerLeftMessage left = PlayerLeftMessage::FromParameters(parameters);
        m_reservedPoints.erase({left.team, left.playerId});
        return;
    }
    case Message::UnitBattleDestroyed: {
        const auto gone = Unpack<GoneUnitNews>(parameters);
        if (!gone.playerId) return;
        if (const auto* unit = m_battleController->GetUnitByPlayerID(*gone.playerId))
            CheckPointsOnBlock(unit->Transform().Position());
        return;
    }
    default: return;
    }
}

// The master is left out because it does not follow others' choices. A negative index means that
// there is no reservation to copy.
void SpawnPoints::MirrorReservation(int teamId, int playerId, int index) {
    if (!Rooms().IsMaster() && index >= 0) m_reservedPoints[{teamId, playerId}] = index;
}

// Takes at most one point from each team's list: the first in list order within 8 metres, which
// need not be the nearest. Nothing puts it back, as the lists are filled only once.
void SpawnPoints::CheckPointsOnBlock(const Vec3& position) {
    for (auto& team : m_points) {
        const auto near = std::ranges::find_if(
            team, [&](const auto& point) { return Distance(point->Position(), position) <= kBlockingDistance; });
        if (near != team.end()) team.erase(near);
    }
}

int SpawnPoints::UsableTeam(int teamId) const {
    if (teamId < 0) Log::Error("Points.Count: {}, try get for team {}", m_points.size(), teamId);
    // A map without teams has one list for everybody.
    const int team = std::min(teamId < 0 ? 1 : teamId, static_cast<int>(m_points.size()) - 1);
    if (team < 0 || m_points[team].empty()) throw DataError(fmt::format("The map has no spawn points for team {}", teamId));
    return team;
}

// Expects a team and an index that are already valid. A reservation blocks the point whoever holds
// it, even the player who is asking. The physics query comes last, so it is skipped when a cheaper
// test has already failed.
bool SpawnPoints::IsFree(int teamId, int index) const {
    const auto holdsIt = [=](const auto& entry) { return entry.first.first == teamId && entry.second == index; };
    const SceneObject& point = *m_points[teamId][index];
    return point.IsActive() && std::ranges::none_of(m_reservedPoints, holdsIt) &&
           CheckPointAccessibility(*m_physics, point.Position());
}

// Starts at a random point and walks the list once, wrapping at the end: with 5 points and a start
// of 3 it tries 3, 4, 0, 1, 2. A reservation replaces the player's earlier one for that team.
int SpawnPoints::GetRandomIndex(int teamId, int playerId, bool reserve) {
    const int team = UsableTeam(teamId);
    const int count = static_cast<int>(m_points[team].size());
    const int start = Random::Logic().Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (!IsFree(team, index)) continue;
        if (reserve) m_reservedPoints[{team, playerId}] = index;
        return index;
    }
    Log::Error("There are no free points for team {}, total: {}", team, count);
    // With no free point the caller still gets one, but it may be occupied and is not reserved.
    return start;
}

SceneObject& SpawnPoints::GetRandomPoint(int teamId, int playerId) {
    // Until the tutorial is completed, the first request gets the first point of team 0, whatever
    // the team asked for and whether or not the point is free. The exchange sets the flag, so
    // later requests take the usual path.
    if (!m_profile->BattleTutorialCompleted() && !std::exchange(m_didSpawnForTutorial, true))
        return *m_points[UsableTeam(0)].front();
    const int team = UsableTeam(teamId);
    return *m_points[team][GetRandomIndex(team, playerId, false)];
}

// A valid index is honoured without a check that the point is free; any other falls back to a
// random point. The team's range is tested before its list is touched.
SceneObject& SpawnPoints::GetPoint(int teamId, int playerId, int index) {
    const bool exists = teamId >= 0 && teamId < std::ssize(m_points) && index >= 0 && index < std::ssize(m_points[teamId]);
    return exists ? *m_points[teamId][index] : GetRandomPoint(teamId, playerId);
}

// Computes a position and leaves moving the unit to the caller. If the unit stands at height 10,
// its lowest collider reaches 9 and the ground is at 3, the result is 3 + 1 + 0.05 = 4.05. When no
// terrain lies within 100 metres below, the wanted position comes back unchanged.
Vec3 SpawnPoints::GetCorrectPosition(SceneObject& unit, const SceneObject* target) const {
    const Vec3 wanted = (target ? *target : unit).Position();
    const auto ground = m_physics->Raycast({wanted, -kUp}, kGroundSearchDepth, m_battleController->TerrainLayerMask());
    if (!ground) return wanted;

    const auto colliders = unit.GetComponentsInChildren<Collider>();
    float lowest = colliders.empty() ? 0 : kInfinity;
    for (const auto& collider : colliders) lowest = std::min(lowest, collider->WorldBounds().Min().y);
    return {wanted.x, ground->point.y + std::abs(unit.Position().y - lowest) + kGroundClearance, wanted.z};
}

}  // namespace Orv
