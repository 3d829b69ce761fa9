/*
 * Runs the turrets and drones that devices place. A drone's strategy looks for the nearest enemy
 * on the client in charge and passes its id to the others; fixed steps then turn the target's
 * position into a route through the path graph, and frames steer along it. Clients that do not own
 * the drone's view first load a delayed state from the stream. An explosive drone hands its damage
 * to ShellHitDispatcher when it is switched off, while turrets and turret drones pass their
 * settings to a tower.
 */
#include "game/combat/mechs/mechs.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/mechs/turret_tower.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/sound/consumables_sound_system.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr float kSearchPeriod = 2;            ///< Seconds.
constexpr double kInterpolationDelay = 0.25;  ///< Seconds.
constexpr float kTiltDegrees = 45;
constexpr float kHeightTestRange = 500;       ///< Metres.
constexpr float kBob = 0.1f;                  ///< Metres.
constexpr float kAirborneRise = 5;            ///< Metres, without ground below.
constexpr float kLeastHeightOverGoal = 1.2f;  ///< Metres.

float MaxOf(const Settings& settings, Setting name, float fallback) {
    const Clamper* value = settings.Find(name);
    return value ? value->Max() : fallback;
}

/// The soldier that a collider belongs to: a unit with a soldier's options, which a vehicle has not.
IUnitBehaviour* SoldierOf(const Collider& collider) {
    auto* unit = collider.Owner().GetComponentInParent<IUnitBehaviour>();
    return unit && unit->UnitOptions() ? unit : nullptr;
}

}  // namespace

void Turret::Describe(Fields& fields) {
    BaseMech::Describe(fields);
    fields.Optional("weapon", m_weapon);
}

// A setting that is absent leaves the tower's own value. Rate and radius take the top of their
// range as one number, while rounds and damage pass the whole range.
void ApplyTowerParameters(TurretTower& tower, const Settings& settings) {
    if (const Clamper* rate = settings.Find(Setting::AttackAngle)) tower.SetRateOfFire(rate->Max());
    if (const Clamper* radius = settings.Find(Setting::Radius)) tower.SetFireRadius(radius->Max());
    if (const Clamper* rounds = settings.Find(Setting::RPM)) tower.SetFireRounds(*rounds);
    if (const Clamper* damage = settings.Find(Setting::Damage)) tower.SetDamage(*damage);
}

void Turret::ApplyParameters() {
    if (m_weapon && Settings()) ApplyTowerParameters(*m_weapon, *Settings());
}

void DroneStrategy::Describe(Fields& fields) {
    fields.Optional("maxSearchDistance", m_maxSearchDistance);
}

void DroneStrategy::Inject(Container& services) {
    m_battleController = services.TryGet<IBattleController>();
    m_logger = services.TryGet<ILogger>("battle");
}

Drone& DroneStrategy::Body() const {
    return *Owner().GetComponent<Drone>();
}

void DroneStrategy::OnSwitchedOn() {
    Restart();
}

void DroneStrategy::Restart() {
    m_targetId = 0;
    m_moveTarget = nullptr;
    // Both switching on and renting lead here, so the earlier routine is stopped before another
    // starts; otherwise two searches would run side by side.
    m_search.Stop();
    if (auto* view = Owner().GetComponent<NetworkView>())
        view->AddRemoteCall("SetMoveTarget", *this, &DroneStrategy::SetMoveTarget);
    m_search = Every(*this, kSearchPeriod, [this] {
        // Out of any room, as in a tutorial, this client is the only one to run the drone.
        const bool isInCharge = Rooms().IsMaster() || !Rooms().InRoom();
        if (isInCharge && Owner().IsActiveInHierarchy() && Body().IsAppeared()) Search();
    });
}

void DroneStrategy::Search() {
    m_moveTarget = GetNearestEnemy();
    // Id 0 stands for no target, and a target already announced is not sent again: while
    // m_targetId is 7, finding unit 7 ends here.
    if (!m_moveTarget || m_moveTarget->PlayerID() == 0 || m_moveTarget->PlayerID() == m_targetId) return;
    if (auto* sounds = GetComponent<ISoundSettings>()) sounds->Reaction(Message::EffectRequest, {EffectTarget::Engine});
    m_targetId = m_moveTarget->PlayerID();
    // Without a numbered view there is no remote call to make, so the target is set locally.
    if (auto* view = Owner().GetComponent<NetworkView>(); view && view->ViewId() != 0)
        view->Call("SetMoveTarget", Receivers::All, {m_targetId});
    else
        SetMoveTarget(m_targetId);
    if (m_logger) m_logger->Verbose("Drone target: unit {0}", m_targetId);
}

IUnitBehaviour* DroneStrategy::GetNearestEnemy() const {
    if (!m_battleController) return nullptr;
    IUnitBehaviour* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Drone& drone = Body();
    for (const auto& [id, unit] : m_battleController->Units()) {
        if (!unit || unit->IsDead() || drone.IsFriend(*unit)) continue;
        const float distance = Distance(unit->Transform().Position(), Owner().Position());
        // With a limit of 30, an enemy at 40 is passed over and one at 25 is taken. At equal
        // distances the unit met later wins.
        if (distance <= bestDistance && (m_maxSearchDistance <= 0 || distance <= m_maxSearchDistance)) {
            best = unit.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void DroneStrategy::SetMoveTarget(int playerId) {
    m_moveTarget = m_battleController ? m_battleController->GetUnitByPlayerID(playerId) : nullptr;
    // The owner chose a unit that it saw; by the time its word arrives, the unit may have fallen or its player left.
    if (!m_moveTarget) Log::Warning("DroneStrategy: игрок с id = {0} не найден!", playerId);
}

void Drone::Describe(Fields& fields) {
    BaseMech::Describe(fields);
    fields.Optional("verticalSpeed", m_verticalSpeed);
    fields.Optional("height", m_height);
    fields.Optional("flyAroundRadius", m_flyAroundRadius);
    fields.Optional("rollSpeed", m_rollSpeed);
    fields.Optional("yawSpeed", m_yawSpeed);
    fields.Optional("rotateSpeed", m_rotateSpeed);
    fields.Optional("accelerate", m_accelerate);
    fields.Optional("finishDistance", m_finishDistance);
    fields.Optional("maxSpeed", m_maxSpeed);
    fields.Optional("drag", m_drag);
}

void Drone::Inject(Container& services) {
    services.Fill(m_physics, m_world);
}

void Drone::OnCreated() {
    m_strategy = Owner().GetComponent<DroneStrategy>();
    m_view = Owner().GetComponent<NetworkView>();
    m_movePoint = Owner().Position();
}

void Drone::OnRented() {
    if (!m_pathGraph) {
        for (const auto& tagged : m_world->FindWithTag("Graph Map")) {
            if (auto* graph = tagged->GetComponent<IPathGraph>()) m_pathGraph = graph;
        }
    }
    m_path.clear();
    m_pathFinished = true;
    m_desire = Vec3(0);
    m_velocity = Vec3(0);
    m_movePoint = Owner().Position();
    m_states = {};
    // This also runs the derived ApplyParameters, so settings are read after the old flight is
    // cleared and before the search restarts.
    BaseMech::OnRented();
    if (m_strategy) m_strategy->Restart();
}

void Drone::ApplyParameters() {
    if (!Settings()) return;
    m_maxSpeed = MaxOf(*Settings(), Setting::MovingSpeed, m_maxSpeed);
    m_accelerate = MaxOf(*Settings(), Setting::Accelerate, m_accelerate);
    if (m_strategy && Placement()) m_strategy->SetMaxSearchDistance(Placement()->ActivationRadius());
}

bool Drone::OwnsView() const {
    // A networked drone belongs to its view's owner. Without a view id, the master runs it in a
    // room, and outside a room this client does.
    return m_view && m_view->ViewId() != 0 ? m_view->IsMine() : !Rooms().InRoom() || Rooms().IsMaster();
}

void Drone::OnFixedStep() {
    // The route is rebuilt on fixed steps, so it follows a moving target.
    if (m_strategy && m_strategy->MoveTarget()) MoveOnPosition(m_strategy->MoveTarget()->Transform().Position());
}

void Drone::MoveOnPosition(Vec3 position) {
    if (!m_pathGraph) return;
    m_path.clear();
    if (!m_pathGraph->FindPath(Owner().Position(), position, m_path)) {
        Log::Error("Путь не найден");
        // What is left is part of a chain that leads nowhere: the route ends here.
        m_path.clear();
        m_pathFinished = true;
        return;
    }
    // The route is stored goal first and walked from the back: of three points, index 2 is flown
    // to first and index 0 last.
    m_currentPathIndex = static_cast<int>(m_path.size()) - 1;
    const PathGraphNode& first = m_path.back();
    // Aims at the near side of the node: with the node at x = 10, the drone at x = 0 and a radius
    // of 2, the point is x = 8.
    m_newNode = first.position + Normalized(Owner().Position() - first.position) * m_flyAroundRadius;
    // The last point is the target's feet: the drone goes there at the height that it flies.
    if (m_path.size() == 1) m_newNode.y = std::max(m_movePoint.y, first.position.y + kLeastHeightOverGoal);
    m_pathFinished = false;
}

void Drone::OnFrame() {
    BaseMech::OnFrame();
    if (!OwnsView()) InterpolateState(Rooms().ServiceSeconds());
    // This precedes MoveDrone, which resets m_desire: the tilt uses the streamed desire, or the
    // one left by the previous frame.
    MoveAnimation();
    Vec3 position = Owner().Position();
    // A gap of 5 metres at speed 1 and a frame of 0.02 s closes by 0.1; the clamp stops a long
    // frame from overshooting.
    position.y += (GetNewHeight() - position.y) * std::clamp(m_verticalSpeed * Time::Delta(), 0.0f, 1.0f);
    Owner().SetPosition(position);
    MoveDrone();
}

void Drone::MoveDrone() {
    m_desire = Vec3(0);
    const Vec3 position = Owner().Position();
    if (!m_pathFinished && !m_path.empty()) {
        m_currentPathIndex = std::min(m_currentPathIndex, static_cast<int>(m_path.size()) - 1);
        const PathGraphNode& next = m_path[m_currentPathIndex];
        const bool isArrived = m_path.size() < 2 ? Distance(m_movePoint, position) < m_finishDistance
                                                 : Distance(next.position, position) < next.radius;
        if (isArrived) {
            m_path.erase(m_path.begin() + m_currentPathIndex);
            --m_currentPathIndex;
            if (m_path.empty()) {
                m_pathFinished = true;
            } else if (m_path.size() == 1) {
                // The last leg takes the goal's x and z but keeps the height of m_newNode, as the
                // goal lies at the target's feet.
                m_newNode = {m_path[0].position.x, m_newNode.y, m_path[0].position.z};
            } else {
                m_newNode = m_path[m_currentPathIndex].position;
            }
        }
        m_movePoint += (m_newNode - m_movePoint) * std::clamp(Time::Delta() * m_rotateSpeed, 0.0f, 1.0f);
        m_desire = Normalized(m_movePoint - position);
    }
    m_velocity += m_desire * m_accelerate * Time::Delta();
    // A drag of 0.5 over 0.02 s leaves 0.99 of the velocity. The lower bound keeps a long frame
    // from reversing the flight.
    m_velocity *= std::max(0.0f, 1 - m_drag * Time::Delta());
    m_velocity = ClampMagnitude(m_velocity, m_maxSpeed);
    Vec3 moved = Owner().Position() + m_velocity * Time::Delta();
    Owner().SetPosition(moved);
}

float Drone::GetNewHeight() {
    if (IsAppeared()) return m_movePoint.y + std::sin(Time::Now() + 3) * kBob;
    const Vec3 position = Owner().Position();
    const auto hit = m_physics->Raycast({position, -kUp}, kHeightTestRange, LayerMask::Of({"Terrain", "Default"}));
    // At height 10 with ground 4 below and m_height 2, the result is 8.
    const float height = hit ? position.y - hit->distance + m_height : position.y + kAirborneRise;
    // Keeping the height here gives the hover a level to bob around once the drone has appeared.
    m_movePoint.y = height;
    return height;
}

void Drone::MoveAnimation() {
    const float heading = Owner().EulerAngles().y;
    // m_desire is at most one unit long, so neither tilt passes 45 degrees.
    const Quat wanted =
        AngleAxis(kTiltDegrees * m_desire.z, kRight) * AngleAxis(-kTiltDegrees * m_desire.x, kForward) * AngleAxis(heading, kUp);
    Owner().SetRotation(Lerp(Owner().Rotation(), wanted, std::clamp(Time::Delta() * m_rollSpeed, 0.0f, 1.0f)));
}

void Drone::RotateModelToVelocity(SceneObject& model) {
    if (Length(m_desire) < 1e-5f) return;
    const float angle = SignedAngle(Owner().Forward(), m_desire, kUp);
    model.SetLocalRotation(
        Lerp(model.LocalRotation(), AngleAxis(angle, kUp), std::clamp(Time::Delta() * m_yawSpeed, 0.0f, 1.0f)));
}

void Drone::OnWriteStream(ValueList& stream) {
    // OnReadStream must read these three in the same order.
    stream.insert(stream.end(), {Owner().Position(), m_velocity, m_desire});
}

void Drone::OnReadStream(StreamReader& stream) {
    // Slot 0 holds the newest state; shifting drops the oldest of the 20.
    std::shift_right(m_states.begin(), m_states.end(), 1);
    m_states[0] = {stream.Read<Vec3>(), stream.Read<Vec3>(), stream.Read<Vec3>(), stream.SentAt() / 1000.0};
}

void Drone::InterpolateState(double now) {
    if (m_states[0].timestamp == 0) return;
    const double behind = now - kInterpolationDelay;
    const auto apply = [this](Vec3 position, Vec3 velocity, Vec3 desire) {
        Owner().SetPosition(position);
        m_velocity = velocity;
        m_desire = desire;
    };
    // When even the newest state is older than the replay time, it is held as it is and not
    // extrapolated.
    if (m_states[0].timestamp <= behind) return apply(m_states[0].pos, m_states[0].vel, m_states[0].desire);
    // The walk runs from old to new and does not stop at a match, so the newest fitting pair wins.
    // At a replay time of 10.0, states at 9.7, 9.9 and 10.1 first give the state of 9.9, then one
    // halfway between 9.9 and 10.1.
    for (int j = static_cast<int>(m_states.size()) - 2; j >= 0; --j) {
        const DroneState& older = m_states[j + 1];
        const DroneState& newer = m_states[j];
        if (older.timestamp == 0 || older.timestamp > behind || newer.timestamp - older.timestamp <= 0.0001) continue;
        const auto f = static_cast<float>(std::clamp((behind - older.timestamp) / (newer.timestamp - older.timestamp), 0.0, 1.0));
        apply(Lerp(older.pos, newer.pos, f), Lerp(older.vel, newer.vel, f), Lerp(older.desire, newer.desire, f));
    }
}

void ExplosiveDrone::Describe(Fields& fields) {
    Drone::Describe(fields);
    fields.Optional("damage", m_damage);
    fields.Optional("consumablesSoundSystem", m_consumablesSoundSystem);
}

void ExplosiveDrone::OnRented() {
    m_isExploded = false;
    m_spawnNode.reset();
    Drone::OnRented();
}

void ExplosiveDrone::ApplyParameters() {
    Drone::ApplyParameters();
    if (!Settings()) return;
    m_radiusExplosion = MaxOf(*Settings(), Setting::Radius, m_radiusExplosion);
    // The device's damage works as a factor on its owner's: 80 to 120 with a factor of 1.5 gives
    // 120 to 180. A missing value counts as 1.
    const float k = Settings()->Contains(Setting::Damage) ? (*Settings())[Setting::Damage].Current() : 1;
    const IUnitBehaviour* owner = Consumable() ? Consumable()->SourceUnit() : nullptr;
    const Clamper own = owner && const_cast<IUnitBehaviour*>(owner)->Settings().Contains(Setting::Damage)
                            ? const_cast<IUnitBehaviour*>(owner)->Settings()[Setting::Damage]
                            : Clamper(1, 1, 1);
    m_damage = Clamper(own.Min() * k, own.Current() * k, own.Max() * k);
    Log::Info("radiuses & damage {0} {1}", m_radiusExplosion, m_damage.ToString());
}

float ExplosiveDrone::GetNewHeight() {
    if (m_strategy && m_strategy->MoveTarget()) return Drone::GetNewHeight();
    // Until it has a target, the drone hovers at the height of the graph node nearest to where it
    // was first asked; the node is kept until the next rent.
    if (!m_spawnNode && m_pathGraph) m_spawnNode = m_pathGraph->GetNearestNode(Owner().Position());
    if (!m_spawnNode) return Drone::GetNewHeight();
    return m_spawnNode->position.y + std::sin(Time::Now()) * kBob;
}

void ExplosiveDrone::OnSwitchedOff() {
    Explode();
}

void ExplosiveDrone::Explode() {
    const PlaceableConsumable* device = Consumable();
    // The flag is tested last, so it is set only on a client that goes on to deal the damage, and
    // a second call in the same rent does nothing.
    if (!device || !OwnsView() || std::exchange(m_isExploded, true)) return;
    // One roll serves the whole blast, so the soldiers in it take equal damage.
    const int damage = ToInt(Random::Logic().Range(m_damage.Min(), m_damage.Max()));
    // Where it bursts rather than on it: its object is being switched off, and would silence a sound that it carried.
    if (m_consumablesSoundSystem) m_consumablesSoundSystem->PlayShotSound(Owner().Position());
    std::vector<const IUnitBehaviour*> hit;
    for (const auto& collider : m_physics->OverlapSphere(Owner().Position(), m_radiusExplosion)) {
        IUnitBehaviour* soldier = collider ? SoldierOf(*collider) : nullptr;
        // A soldier may own several colliders inside the sphere, yet is hit once.
        if (!soldier || std::ranges::find(hit, soldier) != hit.end()) continue;
        hit.push_back(soldier);
        ShellHitDispatcher::AccumulateDamage(*soldier, device->SourcePlayerId(), damage, Vec3(0), ShellType::SuicideDrone,
                                             Owner().Forward(), nullptr, device->ID(), -1);
    }
}

void TurretDrone::Describe(Fields& fields) {
    Drone::Describe(fields);
    fields.Optional("weapon", m_weapon);
}

void TurretDrone::ApplyParameters() {
    if (m_weapon && Settings()) ApplyTowerParameters(*m_weapon, *Settings());
}

void TurretDrone::OnFrame() {
    Drone::OnFrame();
    // The model follows the flight only while the tower has no target.
    if (m_weapon && IsAppeared() && !m_weapon->Target()) RotateModelToVelocity(m_weapon->Owner());
}

}  // namespace Orv
