/*
 * Finds the vehicles that stand in a bot's way, in two manners. The avoidance checker keeps a wrap
 * per vehicle and, each tick, splits groups whose members have drifted apart, works out who is
 * near whom and merges neighbours under one root wrap; queries then go over the active wraps,
 * nearest obstacle first. The dynamic checker keeps no such state and tests the unit's motion
 * outline against the other vehicles at the moment of the call. Both read the units from the
 * battle controller, and without one they find no vehicles.
 */
#include "game/vehicles/navigation/bot_checker_obstacles.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/vehicles/navigation/i_movable.h"
#include "game/vehicles/navigation/obstacle_polygon.h"

namespace Orv {
namespace {

/// The units of the battle that are vehicles; soldiers have no outline to steer around.
std::vector<const IMovable*> Vehicles(const IBattleController& battle) {
    std::vector<const IMovable*> vehicles;
    for (const auto& [playerId, unit] : battle.Units()) {
        if (const auto* vehicle = dynamic_cast<const IMovable*>(unit.Get())) vehicles.push_back(vehicle);
    }
    return vehicles;
}

}  // namespace

// The joint polygon starts as three points at the origin, a placeholder until `UpdateJoint` merges
// real outlines into it.
ObstacleWrap::ObstacleWrap(float sqrDistanceUnionObstacles, int id)
    : m_id(id),
      m_jointObstacle(std::make_shared<ObstaclePolygon>(std::vector<Vec3>(3, Vec3(0)), kForward)),
      m_sqrDistanceUnionObstacles(sqrDistanceUnionObstacles) {}

void ObstacleWrap::SetAsStatic(IObstacle* obstacle) {
    if (!obstacle) return Log::Error("Попытка добавить пустое препятствие");
    m_unitID = -1;
    // The centre type remembers what the wrap is by itself, so that it can return to it after a
    // time as a group.
    m_type = m_typeCenterObstacle = TypeWrap::Static;
    m_obstacle = obstacle;
    m_components.clear();
}

void ObstacleWrap::SetAsDynamic(const IMovable* unit) {
    if (!unit) return Log::Error("Попытка добавить препятствие пустого юнита");
    m_unitID = unit->PlayerID();
    m_type = m_typeCenterObstacle = TypeWrap::Dynamic;
    // Avoidance goes by the outer outline, whereas `BotCheckerObstaclesDynamic` tests against
    // `Obstacle()`.
    m_obstacle = unit->ObstacleOuter();
    m_components.clear();
}

void ObstacleWrap::SetAsJoint(const std::vector<ObstacleWrap*>& wraps) {
    if (wraps.empty()) return Log::Error("Пустой список оберток для препятствий");
    // The centre type and the wrap's own obstacle stay as they were: a joint wrap is still a
    // vehicle or a fixed shape, with others attached to it.
    m_type = TypeWrap::Joint;
    ExtendJoint(wraps);
}

void ObstacleWrap::ExtendJoint(const std::vector<ObstacleWrap*>& wraps) {
    if (!IsJoint()) return;
    for (ObstacleWrap* wrap : wraps) {
        // Groups stay one level deep. A joint wrap hands its members over and falls back to its
        // own type before it is added, because `UpdateJoint` refuses a component that is itself
        // joint.
        if (wrap->IsJoint()) {
            m_components.insert(m_components.end(), wrap->m_components.begin(), wrap->m_components.end());
            wrap->m_components.clear();
            wrap->m_type = wrap->m_typeCenterObstacle;
        }
        m_components.push_back(wrap);
    }
}

bool ObstacleWrap::UpdateJoint() {
    if (!IsJoint()) return false;
    std::vector<const IObstacle*> parts;
    for (const ObstacleWrap* component : m_components) {
        if (component->IsJoint()) {
            Log::Error("Нельзя объединить объединенное препятствие с другими");
            return false;
        }
        parts.push_back(component->Obstacle());
    }
    parts.push_back(Obstacle());
    // A part without an obstacle is dropped rather than failing the merge; the wrap's own outline
    // is one of the parts, next to those of its components.
    std::erase(parts, nullptr);
    return m_jointObstacle->ToMerge(parts, true);
}

std::vector<ObstacleWrap*> ObstacleWrap::ToSeparateWrapsByDistance() {
    std::vector<ObstacleWrap*> separated;
    if (!IsJoint()) return separated;
    // Distance is measured from the root's own outline, not between members, so a member that was
    // joined through a chain of neighbours can leave again at the next tick. A missing outline on
    // either side also counts as far.
    std::erase_if(m_components, [&](ObstacleWrap* component) {
        const bool isFar =
            !Obstacle() || !component->Obstacle() || Obstacle()->SqrDistance(component->Obstacle()) > m_sqrDistanceUnionObstacles;
        if (isFar) separated.push_back(component);
        return isFar;
    });
    // A group that has lost its last member becomes a plain wrap again, so its own obstacle is
    // used in place of the rectangle.
    if (m_components.empty()) m_type = m_typeCenterObstacle;
    return separated;
}

bool ObstacleWrap::UnitFormsAnObstacle(const IMovable& unit) const {
    if (m_unitID == unit.PlayerID()) return true;
    return IsJoint() && std::ranges::any_of(
                            m_components, [&](const ObstacleWrap* component) { return component->m_unitID == unit.PlayerID(); });
}

std::vector<IObstacle*> ObstacleWrap::ObstaclesIgnoreUnit(const IMovable* unit) const {
    if (!unit) {
        Log::Error("Передан пустой юнит");
        return {};
    }
    // A unit outside the wrap gets the whole rectangle or the single obstacle. A member gets a
    // rectangle around the others: in a group of 1, 2 and 3, unit 2 is shown one around 1 and 3. A
    // vehicle alone in its wrap gets an empty list.
    if (!UnitFormsAnObstacle(*unit)) {
        if (IsJoint()) return {m_jointObstacle.get()};
        return m_obstacle ? std::vector<IObstacle*>{m_obstacle.Get()} : std::vector<IObstacle*>{};
    }
    std::vector<const IObstacle*> others;
    for (const ObstacleWrap* component : m_components) {
        if (component->m_unitID != unit->PlayerID() && component->Obstacle()) others.push_back(component->Obstacle());
    }
    if (m_unitID != unit->PlayerID() && Obstacle()) others.push_back(Obstacle());
    if (others.empty()) return {};
    // On the ground's plane, like the group's own rectangle, whatever the height of the members.
    auto rectangle = std::make_shared<ObstaclePolygon>(std::vector<Vec3>(3, Vec3(0)), Vec3(0));
    if (!rectangle->ToMerge(IObstacle::List(others.data(), others.size()), true)) return {};
    // The wrap owns the rectangle and the caller gets a raw pointer, which the next such call on
    // this wrap may leave dangling. Use the result before asking again.
    m_othersRectangle = std::move(rectangle);
    return {m_othersRectangle.get()};
}

void BotCheckerObstaclesAvoidance::Inject(Container& services) {
    m_battleController = services.TryGet<IBattleController>();
    // Without settings the union distance keeps its default of 0, and local navigation stays on.
    if (const auto* settings = services.TryGet<IBotSettings>()) {
        m_sqrDistanceIgnorObstacle = settings->Tuning().sqrDistanceIgnoreObstacle;
        m_sqrDistanceUnionObstacles = settings->Tuning().sqrDistanceUnionObstacles;
        m_disableLocalNavigation = settings->Tuning().disableLocalNavigation;
    }
}

void BotCheckerObstaclesAvoidance::Initialize() {
    m_obstaclesNavMesh.clear();
}

// Gives null for a wrap that is at present a member of another's group, since joining takes it out
// of the active map.
const ObstacleWrap* BotCheckerObstaclesAvoidance::Wrap(int id) const {
    return m_obstacleWraps.ValueOr(id, nullptr);
}

// The order matters. Separated members must be active again before the join table is built, as it
// covers active wraps alone, and `Join` acts on that table.
void BotCheckerObstaclesAvoidance::Tick() {
    if (m_disableLocalNavigation || !m_battleController) return;
    RegisterNewUnits();
    Separate();
    RebuildJoinTable();
    Join();
}

void BotCheckerObstaclesAvoidance::Activate(ObstacleWrap& wrap) {
    if (m_obstacleWraps.Contains(wrap.ID()))
        return Log::Error("Попытка добавить обертку над препятствием с уже существующим ID {0}", wrap.ID());
    // The map and the id list must hold the same ids: loops over `m_idWraps` dereference the
    // looked-up wrap without a null check.
    m_obstacleWraps.Set(wrap.ID(), &wrap);
    m_idWraps.push_back(wrap.ID());
}

// Takes the wrap out of the active set but does not destroy it. `m_allWraps` still owns it, so the
// group that holds its pointer can give it back later.
void BotCheckerObstaclesAvoidance::Deactivate(int id) {
    if (!m_obstacleWraps.Contains(id)) return Log::Error("Попытка удалить обертку над препятствием с несуществующим ID {0}", id);
    m_obstacleWraps.Erase(id);
    std::erase(m_idWraps, id);
}

bool BotCheckerObstaclesAvoidance::UnitsChanged() {
    const auto& units = m_battleController->Units();
    // Compares the size, then the unit pointers in map order, so a replaced unit is noticed even
    // when the count is the same.
    bool changed = units.size() != m_seenUnits.size();
    std::size_t index = 0;
    for (const auto& [playerId, unit] : units) {
        if (!changed && m_seenUnits[index] != unit.Get()) changed = true;
        ++index;
    }
    if (!changed) return false;
    m_seenUnits.clear();
    for (const auto& [playerId, unit] : units) m_seenUnits.push_back(unit.Get());
    return true;
}

void BotCheckerObstaclesAvoidance::RegisterNewUnits() {
    // Most frames the battle has the same units, and telling vehicles from soldiers is the dearest part of the tick.
    if (!UnitsChanged()) return;
    for (const IMovable* vehicle : Vehicles(*m_battleController)) {
        if (std::ranges::find(m_idUnits, vehicle->PlayerID()) != m_idUnits.end()) continue;
        m_idUnits.push_back(vehicle->PlayerID());
        // Wraps are held by `unique_ptr`, so the raw pointers in the map and in groups stay valid
        // when the vector grows.
        auto& wrap = *m_allWraps.emplace_back(std::make_unique<ObstacleWrap>(m_sqrDistanceUnionObstacles, m_lastIdWrap++));
        wrap.SetAsDynamic(vehicle);
        m_tableJoinWrappers[wrap.ID()] = {};
        Activate(wrap);
    }
}

void BotCheckerObstaclesAvoidance::Separate() {
    // Goes by index because `Activate` appends to `m_idWraps` during the loop, which could
    // invalidate iterators. The appended wraps are visited too, but they are not joint and give
    // nothing.
    for (std::size_t i = 0; i < m_idWraps.size(); ++i) {
        for (ObstacleWrap* separated : m_obstacleWraps.ValueOr(m_idWraps[i], nullptr)->ToSeparate()) Activate(*separated);
    }
}

void BotCheckerObstaclesAvoidance::RebuildJoinTable() {
    for (auto& [id, joined] : m_tableJoinWrappers) joined.clear();
    for (const int first : m_idWraps) {
        const IObstacle* own = m_obstacleWraps.ValueOr(first, nullptr)->Obstacle();
        for (const int second : m_idWraps) {
            const IObstacle* other = m_obstacleWraps.ValueOr(second, nullptr)->Obstacle();
            // The comparison is strict, so with a union distance of 0 no squared distance, being
            // at least 0, can pass.
            if (own && other && m_sqrDistanceUnionObstacles > own->SqrDistance(other))
                m_tableJoinWrappers[first].push_back(second);
        }
    }
    // Gathers chains of neighbours under the first id that reaches them. If 0 is near 1 and 1 is
    // near 2, entry 0 ends as {1, 2} while 1 and 2 are left empty, so each is claimed by one root.
    for (const int root : m_idWraps) {
        if (m_tableJoinWrappers[root].empty()) continue;
        std::vector<int> group;
        const std::function<void(int)> collect = [&](int id) {
            // The list is emptied before the recursion goes on. Neighbours name each other, so
            // without this the walk would not end.
            const std::vector<int> next = std::exchange(m_tableJoinWrappers[id], {});
            for (const int member : next) {
                if (member != root) group.push_back(member);
                if (!m_tableJoinWrappers[member].empty()) collect(member);
            }
        };
        collect(root);
        std::ranges::sort(group);
        group.erase(std::unique(group.begin(), group.end()), group.end());
        m_tableJoinWrappers[root] = group;
    }
}

void BotCheckerObstaclesAvoidance::Join() {
    for (auto& [id, members] : m_tableJoinWrappers) {
        if (members.empty() || !m_obstacleWraps.Contains(id)) continue;
        std::vector<ObstacleWrap*> joined;
        for (const int member : members) {
            if (ObstacleWrap* wrap = m_obstacleWraps.ValueOr(member, nullptr)) {
                joined.push_back(wrap);
                // From here the member is reached through its root alone. Left active, it would be
                // offered to bots a second time beside the group's rectangle.
                Deactivate(member);
            }
        }
        ObstacleWrap* root = m_obstacleWraps.ValueOr(id, nullptr);
        if (joined.empty() || !root) continue;
        if (root->IsJoint())
            root->ExtendJoint(joined);
        else
            root->SetAsJoint(joined);
    }
    // Groups that gained nobody are refreshed as well, since their vehicles may have moved since
    // the last tick.
    for (const auto& [id, members] : m_tableJoinWrappers) {
        if (ObstacleWrap* wrap = m_obstacleWraps.ValueOr(id, nullptr); wrap && wrap->IsJoint()) wrap->UpdateJoint();
    }
}

// The direction is not used; the test relies on what the unit itself reports. Finding nothing
// gives an empty list, not `nullopt`.
std::optional<std::vector<PotentialCollision>> BotCheckerObstaclesAvoidance::PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                                          const Vec3&) {
    std::vector<IObstacle*> obstacles;
    for (const int id : m_idWraps) {
        auto found = m_obstacleWraps.ValueOr(id, nullptr)->ObstaclesIgnoreUnit(&unit);
        obstacles.insert(obstacles.end(), found.begin(), found.end());
    }
    // The sort asks for a key many times per obstacle, so each distance is computed once and kept
    // for this call.
    std::map<const IObstacle*, float> distances;
    const auto distanceOf = [&](const IObstacle* obstacle) {
        const auto [place, isNew] = distances.try_emplace(obstacle, 0.0f);
        if (isNew) place->second = obstacle->SqrDistance(&unit);
        return place->second;
    };
    std::ranges::stable_sort(obstacles, {}, distanceOf);
    for (IObstacle* obstacle : obstacles) {
        // Obstacles come nearest first, so the first hit is the nearest one and the rest need no
        // check.
        if (obstacle->Check(unit)) return std::vector<PotentialCollision>{{unit.SeeAhead(), Handle<IObstacle>(obstacle)}};
    }
    return std::vector<PotentialCollision>{};
}

std::optional<std::vector<PotentialCollision>> BotCheckerObstaclesAvoidance::PotentialCollisions(const IBotMovable& unit,
                                                                                                 const Vec3& point) {
    return PotentialCollisionsDirection(unit, point);
}

bool BotCheckerObstaclesAvoidance::CheckDirection(const IBotMovable& unit, const Vec3& direction) {
    const auto found = PotentialCollisionsDirection(unit, direction);
    return found && !found->empty();
}

bool BotCheckerObstaclesAvoidance::Check(const IBotMovable& unit, const Vec3& point) {
    return CheckDirection(unit, point);
}

void BotCheckerObstaclesDynamic::Inject(Container& services) {
    m_battleController = services.TryGet<IBattleController>();
}

std::vector<const IMovable*> BotCheckerObstaclesDynamic::Others(const IBotMovable& unit) const {
    std::vector<const IMovable*> others;
    if (!m_battleController) return others;
    for (const IMovable* vehicle : Vehicles(*m_battleController)) {
        // The asking unit is told apart by the address of its transform; otherwise it would
        // collide with its own outline.
        if (&vehicle->Transform() != &unit.Transform()) others.push_back(vehicle);
    }
    return others;
}

// Reports one collision per outline point, so two corners inside the same vehicle give two
// entries. Both an empty outline and a free way give `nullopt`.
std::optional<std::vector<PotentialCollision>> BotCheckerObstaclesDynamic::PotentialCollisionsDirection(const IBotMovable& unit,
                                                                                                        const Vec3&) {
    const std::vector<Vec3> outline = unit.GabaritPointsMove();
    if (outline.empty()) {
        Log::Warning("Отсутствуют габаритные точки");
        return std::nullopt;
    }
    std::vector<PotentialCollision> collisions;
    for (const IMovable* other : Others(unit)) {
        IObstacle* obstacle = other->Obstacle();
        if (!obstacle) continue;
        for (const Vec3& point : outline) {
            if (obstacle->Check(point)) collisions.push_back({point, obstacle});
        }
    }
    if (collisions.empty()) return std::nullopt;
    return collisions;
}

bool BotCheckerObstaclesDynamic::CheckDirection(const IBotMovable& unit, const Vec3& direction) {
    const std::vector<Vec3> outline = unit.GabaritPointsMove();
    if (outline.empty()) {
        Log::Warning("Отсутствуют габаритные точки");
        // A unit without outline points is reported as blocked here, though the list query above
        // gives no collisions for it.
        return true;
    }
    for (const IMovable* other : Others(unit)) {
        const IObstacle* obstacle = other->Obstacle();
        if (obstacle && std::ranges::any_of(outline, [&](const Vec3& point) { return obstacle->Check(point); })) return true;
    }
    return false;
}

bool BotCheckerObstaclesDynamic::Check(const Vec3& point) const {
    if (!m_battleController) return false;
    for (const IMovable* vehicle : Vehicles(*m_battleController)) {
        if (vehicle->Obstacle() && vehicle->Obstacle()->Check(point)) return true;
    }
    return false;
}

}  // namespace Orv
