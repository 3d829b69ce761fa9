/*
 * Runs the networked side of an arcade tank: the choice of its drive mode, the measuring of its
 * motion from successive poses, and its main gun. The owner's trigger passes through
 * `BurstControl` to `PrimaryFire`, and the first shell of a burst is announced to all, where the
 * clones answer it with a shell of their own. Hits come back as events that change the health on
 * the receiving client, while the kill is reported by the vehicle's owner alone. The last pose is
 * shared state: it is seeded on creation and overwritten after each measure.
 */
#include "game/vehicles/tank_controller_bk.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/shells/shell.h"
#include "game/combat/shells/shell_pool.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/soldiers/my_tank_shots.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/vehicles/start_burst_fire.h"
#include "game/vehicles/turret_controller.h"

namespace Orv {
namespace {

constexpr float kSecondsAMinute = 60;

}  // namespace

void TankControllerBK::Inject(Container& services) {
    TankController::Inject(services);
    services.Fill(m_physics, m_window);
}

void TankControllerBK::OnNetworkCreated(NetworkView& view, int sender) {
    TankController::OnNetworkCreated(view, sender);
    Dispatcher::Subscribe(EventId::StartBurstFire, *this, &TankControllerBK::OnStartBurstFire);
    Dispatcher::Subscribe(EventId::ShellHit, *this, &TankControllerBK::OnShellHit);
    if (m_shellPools) m_shellPools->Preload(m_primaryShellInfo.shellPrefabName);
    // Seeds the measuring of speed and turn; without it the first measure would span the whole way
    // from the world's origin.
    m_lastPosition = Owner().Position();
    m_lastRotation = Owner().Rotation();
}

void TankControllerBK::InitComponents(bool force) {
    TankController::InitComponents(force);
    m_rigidBody = GetComponent<RigidBody>();
    if (PhotonView()) InitWheels(GetEnableWheels(Rooms().IsMaster()));
}

// Wheels stay on for the player's own vehicle, and off low-end mobiles also for other vehicles
// owned here. So a bot owned by this client keeps its wheels on a desktop, but on a mobile with an
// effects quality of 2 it loses them and gets the simple collider instead. A bot's clone on the
// master gets that collider too. Calling this also switches the collider object, so it is more
// than a query.
bool TankControllerBK::GetEnableWheels(bool isMaster) {
    constexpr int kFullEffects = 3;
    const bool lowMobile = m_input->IsMobile() && m_services->Get<IOptions>().EffectsQuality() < kFullEffects;
    bool lowQualityCollider = false;
    bool wheels = true;
    if (lowMobile && !IsMine()) {
        wheels = false;
        lowQualityCollider = OwnsView() || (isMaster && IsBot());
    } else if (!lowMobile && !OwnsView()) {
        wheels = false;
        lowQualityCollider = isMaster && IsBot();
    }
    if (SceneObject* collider = Owner().Find("Body/LowQualityCollider")) collider->SetActive(lowQualityCollider);
    return wheels;
}

void TankControllerBK::InitWheels(bool realWheels) {
    m_realWheels = realWheels;
    if (realWheels) return;
    constexpr float kTurnFactor = 3;
    constexpr float kAccelerateFactor = 2;
    if (Clamper* turn = Settings().Find(Setting::TurnSpeed)) turn->SetCurrent(turn->Current() * kTurnFactor);
    if (Clamper* accelerate = Settings().Find(Setting::Accelerate)) {
        accelerate->SetCurrent(accelerate->Current() * kAccelerateFactor);
        accelerate->SetMax(accelerate->Max() * kAccelerateFactor);
    }
}

void TankControllerBK::OnIamMaster() {
    TankController::OnIamMaster();
    InitWheels(GetEnableWheels(true));
}

void TankControllerBK::Unsubscribes() {
    Dispatcher::Unsubscribe(EventId::StartBurstFire, *this);
    Dispatcher::Unsubscribe(EventId::ShellHit, *this);
    TankController::Unsubscribes();
}

void TankControllerBK::NotMinePhysicsUpdate() {
    // The clone is moved first, so that the turn measured next includes this step's movement.
    AnimateClone();
    StoreCloneRotation();
}

void TankControllerBK::StoreCloneRotation() {
    // The turn from the last pose to this one, in world space, since the new rotation stands on
    // the left.
    const Quat delta = Owner().Rotation() * glm::inverse(m_lastRotation);
    const float angle = glm::degrees(glm::angle(delta));
    // A turn this small has no dependable axis, so it is stored as zero.
    m_deltaRotationAxis = angle > 1e-4f ? glm::axis(delta) : Vec3(0);
    // The angle comes as 0 to 360 degrees; the short way round is kept, so 350 about an axis
    // becomes -10 about the same axis.
    m_deltaRotationMagnitude = angle > 180 ? angle - 360 : angle;
    m_lastRotation = Owner().Rotation();
}

void TankControllerBK::OnLateFrame() {
    // The own vehicle moves only in physics steps, and a frame can pass without one: it is measured over the steps that
    // moved it, and keeps its last measure over a frame without any, instead of reading as standing still.
    const int steps = std::exchange(m_stepsSinceFrame, 0);
    const bool driven = OwnsView() && !IsDead();
    // With a physics step of 0.02 seconds, two steps that carried the vehicle 0.4 metres give 0.4
    // / 0.04 = 10 metres a second, however long the frame took. Clones and dead vehicles are
    // measured over the frame itself.
    const float span = driven ? static_cast<float>(steps) * Time::FixedDelta() : Time::Delta();
    if (span > 0) m_cloneVelocity = (Owner().Position() - m_lastPosition) / span;
    m_odometer += glm::length(Owner().Position() - m_lastPosition) * OdometerRatio();
    // Stored last, because both the speed and the odometer above need the old position.
    m_lastPosition = Owner().Position();
}

void TankControllerBK::NormalUpdate() {
    TankController::NormalUpdate();
    StoreVehiclePosition();
}

float TankControllerBK::ShotInterval() const {
    const float rate = ROF();
    // A rate of 120 shots a minute gives 0.5 seconds; a rate of zero is caught before the
    // division.
    return rate > 0 ? kSecondsAMinute / rate : 0;
}

void TankControllerBK::BurstControl() {
    if (!OwnsView()) return;
    const bool wants = IsRequirePrimaryFire();
    // The next shot time moves on only after a shell has really left, so a refused shot is tried
    // again at the next update.
    if (wants && Time::Now() >= m_nextShotTime && m_turretController->ShotPoint() &&
        PrimaryFire(m_turretController->ShotPoint()->Rotation())) {
        m_nextShotTime = Time::Now() + ShotInterval();
        if (!m_burst) StartBurst();
        return;
    }
    // The burst ends when the trigger is released, not in the pause between two shots, so one long
    // press is announced once.
    if (!wants && m_burst) StopBurst();
}

// Serves the owner and the clones alike. Each refusal comes before a shell is activated or an
// event sent, so false means that nothing was fired.
bool TankControllerBK::PrimaryFire(const Quat& rotation) {
    if (m_mainData->State().battleEnded) return false;
    // With a free cursor the player's click is not a shot, except on mobiles; bots and clones
    // pass.
    if (!m_input->IsMobile() && IsMine() && !m_window->IsCursorLocked()) return false;
    SceneObject* shotPoint = m_turretController->ShotPoint();
    if (!shotPoint || !m_shellPools) return false;
    m_logger->Verbose(*this, "Primary fire, shell {0}, pos:{1}, rot:{2}", m_primaryShellInfo.shellPrefabName,
                      shotPoint->Position(), rotation);
    Shell* shell = m_shellPools->GetShell(m_primaryShellInfo.shellPrefabName, shotPoint->Position(), rotation);
    if (!shell) return false;
    m_logger->Verbose(*this, "Primary fire, activate shell, mask {0}, ownerId {1}", m_hitMask.bits, PlayerID());
    shell->Activate({.ownerId = PlayerID(),
                     .damage = GetDamage(),
                     .hitMask = m_hitMask,
                     .isNetworkClone = !OwnsView(),
                     .shellType = m_primaryShellInfo.type});
    Event(Message::WeaponUsed, {PlayerID()});
    if (IsMine()) Dispatcher::Send(EventId::MyTankShots, MyTankShots{.shellType = ShellType::Usual});
    return true;
}

void TankControllerBK::StartBurst() {
    m_logger->Verbose(*this, "Start burst send. PlayerId:{0}", PlayerID());
    m_burst = true;
    SceneObject* shotPoint = m_turretController->ShotPoint();
    Dispatcher::Send(EventId::StartBurstFire,
                     StartBurstFire{.playerId = PlayerID(),
                                    .shellType = m_primaryShellInfo.type,
                                    .direction = shotPoint ? shotPoint->Forward() : kForward},
                     EventTargetType::ToAll);
}

void TankControllerBK::StopBurst() {
    m_burst = false;
}

void TankControllerBK::OnStartBurstFire(const StartBurstFire& burst) {
    // The owner is left out because it fired its shell before sending the event.
    if (burst.playerId != PlayerID() || OwnsView() || m_isDead) return;
    m_logger->Verbose(*this, "Start burst receive, vec:{0}", burst.direction);
    // The shell starts at the clone's own shot point but flies along the sender's direction, even
    // if the clone's turret has not caught up.
    PrimaryFire(LookRotation(burst.direction, kUp));
}

void TankControllerBK::OnShellHit(const EventInfo& info) {
    const auto hit = ShellHitOf(info);
    if (!hit || hit->victimId != PlayerID() || m_isDead || !IsEnabled()) return;
    // The hit arrives in the victim's local space, so it lands on the same spot of the hull even
    // where this client shows the vehicle at a slightly different pose.
    const Vec3 world = Owner().TransformPoint(hit->lastHitPosition);
    if (m_shellPools) {
        // A pooled shell is taken just to explode here; it is not activated and so carries no
        // damage of its own.
        if (Shell* shell = m_shellPools->GetShell(GunShellInfo::GetShellInfoForType(hit->shellType).shellPrefabName, world,
                                                  Owner().Rotation()))
            shell->Explosion(world, true);
    }
    m_lastHitPoint = world;
    m_hpSystem->ChangeHealth(hit->damage, hit->attackerId, true);
    // Health below 1 counts as killed. The owner alone goes on, so that one death gives one
    // message and not one from each client.
    if (!OwnsView() || m_hpSystem->HitPoints() >= 1) return;
    ShellHitInfo killing = *hit;
    // Receivers of the kill get the point in world space, unlike the local one in the hit event.
    killing.lastHitPosition = world;
    Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = killing}, EventTargetType::ToAll);
}

void TankControllerBK::OnUnitTakesDamage(const EventInfo&) {}

void TankControllerBK::SetEngineState(EngineState state) {
    // Repeating the current state sends nothing, so listeners hear changes alone.
    if (state != m_lastEngineState)
        Dispatcher::Send(EventId::EngineStateChanged, EventInfo_II(PlayerID(), static_cast<int>(state)));
    m_lastEngineState = state;
}

void TankControllerBK::Respawn(const Vec3& position, const Quat& rotation, bool restoreLife, bool firstTime) {
    TankController::Respawn(position, rotation, restoreLife, false);
    // Otherwise the eased axes would start from the values held before the respawn and the vehicle
    // would roll off by itself.
    m_xAxisAcceleration = m_yAxisAcceleration = 0;
}

}  // namespace Orv
