/*
 * Puts a bot's brain into the networked tank classes and gives the bot its aiming. On creation a
 * client that is not the master gets a dummy brain, while the master's working brain comes from
 * ReanimateBot; the vehicle reads its sticks and fire button from whichever brain it holds. Aim
 * reports run the other way: BotAimingBehaviour casts a ray along the gun and sends an event when
 * the enemy under it changes, and the vehicle passes that event to the brain. A brain lets go of
 * its events before it is replaced or its vehicle destroyed.
 */
#include "game/bots/vehicle/tank_bot_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/vehicle/bot_behaviour.h"
#include "game/bots/vehicle/tank_bot_ai.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/shells/shell.h"
#include "game/combat/shells/shell_pool.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/contracts/bots/target_aimed_event.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/vehicles/navigation/bot_mover.h"
#include "game/vehicles/turret_controller.h"

namespace Orv {
namespace {

constexpr float kSpread = 1.75f;    ///< Degrees at the most off the barrel.
constexpr float kAimHeight = 0.8f;  ///< Metres above a target's feet that a bot lays its gun on.

/// The behaviour that the vehicle's creation data gives its bot, after the loadout.
BotBehaviours BehaviourOf(const VehicleController& vehicle) {
    const ValueList& creation = vehicle.PhotonView() ? vehicle.PhotonView()->CreationData() : ValueList{};
    return creation.size() > 1 && creation[1].Is<BotBehaviours>() ? creation[1].Get<BotBehaviours>() : BotBehaviours::Target;
}

/// A new brain of the given kind for the vehicle, in place of the old one, which lets go of the battle's events.
template <class Brain>
void MakeBrain(Container& services, VehicleController& vehicle, std::shared_ptr<BotAI>& brain) {
    if (brain) brain->OnBotDestroy();
    brain = services.Make<Brain>(vehicle);
    brain->Init(BehaviourOf(vehicle));
}

/// The master's brain, which hears the battle's events through its behaviour.
void ReviveBrain(Container& services, VehicleController& vehicle, std::shared_ptr<BotAI>& brain) {
    MakeBrain<TankBotAI>(services, vehicle, brain);
    // Follows Init, which picks the behaviour; any earlier, the events would go to the default
    // one.
    if (brain->CurrentBehaviour) brain->CurrentBehaviour->Subscribe();
}

/// The set-up gives the aiming its vehicle only now, when the turret's shot point is known.
void LayAimAlongGun(VehicleController& vehicle) {
    if (IAimingBehaviour* aiming = vehicle.AimingBehaviour()) aiming->Init(vehicle);
}

/// What the bot's player chose to carry, which its vehicle is given.
std::vector<int> ConsumableIdsOf(const BotAI* brain) {
    const BotController* player = brain ? brain->PlayerController() : nullptr;
    return player ? player->ConsumableIds() : std::vector<int>();
}

void ForwardAimReport(BotAI* brain, const EventInfo& info) {
    const auto aimed = TargetAimedEvent::FromEventInfo(info);
    if (brain && aimed) brain->OnBotAimed(aimed->aimerId, aimed->targetId, aimed->isOnEnemy, aimed->isWeaponReady);
}

}  // namespace

TankBotControllerBK::TankBotControllerBK() = default;
TankBotControllerBK::~TankBotControllerBK() = default;

void TankBotControllerBK::Inject(Container& services) {
    TankControllerBK::Inject(services);
    m_botSettings = services.TryGet<IBotSettings>();
}

void TankBotControllerBK::OnNetworkCreated(NetworkView& view, int sender) {
    TankControllerBK::OnNetworkCreated(view, sender);
    LayAimAlongGun(*this);
    // The aiming above is set up on the master too; its brain is left to ReanimateBot.
    if (Rooms().IsMaster()) return;
    MakeBrain<DummyTankBotAI>(*m_services, *this, m_tankBotAI);
}

void TankBotControllerBK::ReanimateBot() {
    ReviveBrain(*m_services, *this, m_tankBotAI);
}

std::vector<int> TankBotControllerBK::BotConsumableIds() const {
    return ConsumableIdsOf(m_tankBotAI.get());
}

void TankBotControllerBK::NormalUpdate() {
    if (!m_tankBotAI) return m_logger->Error(*this, "tankBotAI == NULL, {0}, {1}", Name(), Data().unitId);
    TankControllerBK::NormalUpdate();
    m_tankBotAI->Update();
    // A behaviour without a target leaves m_target as it was, so the gun stays on the last one.
    if (m_tankBotAI->CurrentBehaviour && m_tankBotAI->CurrentBehaviour->Target())
        m_target = m_tankBotAI->CurrentBehaviour->Target();
    // Comes after the brain's update, so the gun follows a target picked in this same update.
    LayGunOnTarget();
}

void TankBotControllerBK::LayGunOnTarget() {
    if (m_target && m_turretController) m_turretController->SetTargetPoint(m_target->Transform().Position() + kUp * kAimHeight);
}

float TankBotControllerBK::SteeringInput() const {
    return m_tankBotAI ? m_tankBotAI->XAxisControl() : 0;
}

float TankBotControllerBK::ThrottleInput() const {
    return m_tankBotAI ? m_tankBotAI->YAxisControl() : 0;
}

bool TankBotControllerBK::FireButtonPressed() const {
    return m_tankBotAI && m_tankBotAI->FireButtonPressed();
}

// Does nothing here: BotAI::Fire starts and stops the bot's bursts.
void TankBotControllerBK::BurstControl() {}

// Fires along the shot point and ignores the rotation passed in. The result matters to
// BotAI::Fire: true releases the button, while false leaves it pressed and stops a running burst.
bool TankBotControllerBK::PrimaryFire(const Quat&) {
    if (m_mainData->State().battleEnded || !m_turretController || !m_turretController->ShotPoint() || !m_shellPools) return false;
    SceneObject& shotPoint = *m_turretController->ShotPoint();
    // A random direction times a random size, so shots gather near the barrel's line. A sphere
    // point of (0.4, -0.2, 0) with a size of 1.5 adds 0.6 and -0.3 degrees to the first two
    // angles.
    const Vec3 spread = Random::Logic().InsideUnitSphere() * Random::Logic().Range(0.0f, kSpread);
    Shell* shell =
        m_shellPools->GetShell(m_primaryShellInfo.shellPrefabName, shotPoint.Position(), Euler(shotPoint.EulerAngles() + spread));
    if (!shell) return false;
    shell->Activate({.ownerId = PlayerID(), .damage = GetDamage(), .hitMask = m_hitMask, .shellType = m_primaryShellInfo.type});
    Event(Message::WeaponUsed, {PlayerID()});
    return true;
}

bool TankBotControllerBK::UseConsumableById(int consumableId) {
    auto* consumable = dynamic_cast<IConsumableBattle*>(InstalledBattleConsumables().GetByID(consumableId).get());
    if (!consumable || IsDead()) return false;
    consumable->Use(*m_battleController, BuffDispatcher(), -1);
    return true;
}

void TankBotControllerBK::OnTargetAimed(const EventInfo& info) {
    ForwardAimReport(m_tankBotAI.get(), info);
}

void TankBotControllerBK::OnUnitTakesDamage(const EventInfo&) {
    if (m_tankBotAI) m_tankBotAI->OnBotTakesDamage();
}

void TankBotControllerBK::Death(int attackerId) {
    TankControllerBK::Death(attackerId);
    // Ends what is still pending for the brain, such as its wait for the navigation mesh, before
    // the object goes inactive. The brain itself is kept here and lets go of its events in
    // OnDestroyed.
    StopAllRoutines();
    Owner().SetActive(false);
}

void TankBotControllerBK::Unsubscribes() {
    TankControllerBK::Unsubscribes();
}

void TankBotControllerBK::OnDestroyed() {
    if (m_tankBotAI) m_tankBotAI->OnBotDestroy();
    TankControllerBK::OnDestroyed();
}

// Looks along the hull toward the side the mover wants to go. Facing (0, 0, 1) with a wanted
// direction of (0, 0, -1), the dot product is -1, so a reach of 10 gives the point 10 metres
// behind. A right angle or a missing brain also counts as behind.
Vec3 TankBotControllerBK::SeeAhead() const {
    const float reach = m_botSettings ? m_botSettings->Tuning().distanceSeeAhead : 10;
    const Vec3 forward = Owner().Forward();
    const bool ahead = m_tankBotAI && Dot(m_tankBotAI->Mover().UnitTargetDirection(), forward) > 0;
    return Owner().Position() + forward * (ahead ? reach : -reach);
}

const OrderedMap<std::string, float>& TankBotControllerBK::SteeringScalers() const {
    // Filled on first use and kept, so later calls return the same map without building it again.
    if (m_steeringScalers.empty()) m_steeringScalers = {{"Seek", 0.055f}, {"Flee", 0.055f}, {"Avoidance", 0.08f}};
    return m_steeringScalers;
}

// A squared distance, so the fallback of 1 stands for 1 metre, and the 3 of the slowing radius
// below for about 1.73.
float TankBotControllerBK::SqrAchievementPoint() const {
    return m_botSettings ? m_botSettings->Tuning().sqrAchievementPoint : 1;
}

float TankBotControllerBK::SqrSlowingRadius() const {
    return m_botSettings ? m_botSettings->Tuning().sqrSlowingRadius : 3;
}

float TankBotControllerBK::AngleEndRotate() const {
    return m_botSettings ? m_botSettings->Tuning().angleEndRotate : 5;
}

float TankBotControllerBK::AngleSlowingRotate() const {
    return m_botSettings ? m_botSettings->Tuning().angleSlowingRotate : 10;
}

int TankBotControllerBK::AreaMask() const {
    return m_botSettings ? m_botSettings->Tuning().areaMask : TankBotAI::kWalkableArea;
}

std::string TankBotControllerBK::TypeAgentName() const {
    return m_botSettings ? m_botSettings->Tuning().typeAgentName : "Tank";
}

float TankBotControllerBK::RadiusSearchPointOnNavmesh() const {
    return m_botSettings ? m_botSettings->Tuning().radiusSearchPointOnNavmesh : 8;
}

TankBotController::TankBotController() = default;
TankBotController::~TankBotController() = default;

void TankBotController::Inject(Container& services) {
    TankController::Inject(services);
    m_botSettings = services.TryGet<IBotSettings>();
}

// Takes the same steps as TankBotControllerBK, on the TankController base. Both classes go through
// the helpers above, so a change to those reaches both.
void TankBotController::OnNetworkCreated(NetworkView& view, int sender) {
    TankController::OnNetworkCreated(view, sender);
    LayAimAlongGun(*this);
    if (Rooms().IsMaster()) return;
    MakeBrain<DummyTankBotAI>(*m_services, *this, m_tankBotAI);
}

void TankBotController::ReanimateBot() {
    ReviveBrain(*m_services, *this, m_tankBotAI);
}

std::vector<int> TankBotController::BotConsumableIds() const {
    return ConsumableIdsOf(m_tankBotAI.get());
}

float TankBotController::XAxisControl() const {
    return m_tankBotAI ? m_tankBotAI->XAxisControl() : 0;
}

float TankBotController::YAxisControl() const {
    return m_tankBotAI ? m_tankBotAI->YAxisControl() : 0;
}

bool TankBotController::FireButtonPressed() const {
    return m_tankBotAI && m_tankBotAI->FireButtonPressed();
}

void TankBotController::OnTargetAimed(const EventInfo& info) {
    ForwardAimReport(m_tankBotAI.get(), info);
}

void TankBotController::OnUnitTakesDamage(const EventInfo&) {
    if (m_tankBotAI) m_tankBotAI->OnBotTakesDamage();
}

void TankBotController::OnDestroyed() {
    if (m_tankBotAI) m_tankBotAI->OnBotDestroy();
    TankController::OnDestroyed();
}

void BotAimingBehaviour::Inject(Container& services) {
    m_teamManager = services.TryGet<ITeamManager>();
    m_collidersContainer = services.TryGet<ICollidersContainer>();
    m_unitClassIndicators = services.TryGet<IUnitClassIndicators>();
    // Physics is the one service that must exist; the code below checks the other three for null
    // before use.
    m_physics = &services.Get<Physics>();
}

void BotAimingBehaviour::Init(IUnitBehaviour& unit) {
    m_unit = unit;
    // Read once here, so Init must run after the turret has its shot point; without one, Aiming
    // does nothing until Init runs again.
    m_shotPoint = unit.TurretController() ? unit.TurretController()->ShotPoint() : nullptr;
    m_mask = unit.CheckObstacleMask() |
             LayerMask::Of({"Player", "MainCollider", "IgnoreCameraCollision", "Enemy", "Friend", "Bot1", "Bot2"});
}

void BotAimingBehaviour::Aiming() {
    if (!m_shotPoint) return;
    m_ray = {m_shotPoint->Position(), m_shotPoint->Forward()};
    const auto hit = m_physics->Raycast(m_ray, kMaxAimDistance, m_mask);
    ICollider* owner = hit && m_collidersContainer ? m_collidersContainer->GetCollider(hit->collider) : nullptr;
    // Its own hull can lie in the ray's way when the gun is laid low over it.
    if (owner && &owner->Unit() == m_unit.Get()) owner = nullptr;
    // A hit on the ground or on the bot's own hull keeps its point but has no target.
    AimPointInfo info = hit ? AimPointInfo(hit->point, owner) : AimPointInfo();
    if (info.Target()) info.LocalPoint = info.Target()->Transform().InverseTransformPoint(hit->point);
    HandleDetection(info);
}

void BotAimingBehaviour::HandleDetection(const AimPointInfo& info) {
    // Compared with the last stored aim, so the detection goes out when the gun comes onto a unit,
    // not while it rests there. Leaving for empty ground and coming back counts as a new
    // detection.
    if (info.Target() && info.Target() != m_aimPointInfo.Target()) {
        if (m_unitClassIndicators) m_unitClassIndicators->UnitDetected(info.Target(), m_unit.Get());
        if (m_teamManager) m_teamManager->UnitDetected(info.Target(), m_unit.Get(), IndicationReason::Aimed);
    }
    // Stored after the comparison above and before ReportAim, which reads it.
    m_aimPointInfo = info;
    ReportAim();
}

// Sends an event when the enemy under the gun changes. Enemy 7, enemy 7 again, an ally, then enemy
// 7 gives reports of 7, -1 and 7, since an ally counts as no target. Weapon readiness is the one
// at that moment; a later change in it alone sends nothing.
void BotAimingBehaviour::ReportAim() {
    if (!m_unit) return;
    const IUnitBehaviour* target = m_aimPointInfo.Target();
    const bool onEnemy = target && target->Team() != m_unit->Team();
    const int targetId = onEnemy ? target->PlayerID() : -1;
    if (targetId == m_reportedTargetId) return;
    m_reportedTargetId = targetId;
    Dispatcher::Send(
        EventId::TargetAimed,
        TargetAimedEvent{
            .aimerId = m_unit->PlayerID(), .targetId = targetId, .isOnEnemy = onEnemy, .isWeaponReady = !m_unit->WeaponIsBusy()});
}

}  // namespace Orv
