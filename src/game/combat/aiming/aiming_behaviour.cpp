/*
 * Finds targets for the automatic aim and keeps its lock state. Messages about options, axes and
 * death change that state, while `Aiming` drops a lock whose target is missing or dead. A return
 * to `Idle` puts the container's target on a cool-down, which `OnFrame` counts off and
 * `IsCandidate` consults. `Init` has to come first, as it supplies the unit, the shot point and
 * the first option values. The target in the shared `BattleDataContainer` is a separate handle
 * from the one in the aim point.
 */
#include "game/combat/aiming/aiming_behaviour.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/contracts/vehicles/i_turret_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/helpers/math_helpers.h"

namespace Orv {

namespace {

/// The points of a target that are looked for, in its own space.
const Vec3 kProbes[] = {{0, 1, 0}, {0.75f, 1, 0}, {-0.75f, 1, 0}, {0, 1, 2.25f}, {0, 1, -2.25f}};
/// Metres beyond which only the first of them counts.
constexpr float kOuterProbeRange = 300;

float AngleOffAxis(const SceneObject& from, const IUnitBehaviour& target) {
    return Angle(from.Forward(), target.Transform().Position() - from.Position());
}

}  // namespace

Rect AimingBehaviour::GetScreenRect(const Bounds& bounds, const Camera& camera) {
    auto corners = BoundsExtensions::GetCorners(bounds);
    for (Vec3& corner : corners) corner = camera.WorldToScreenPoint(corner);
    const Vec3 min = ArrayExtensions::Min(corners);
    const Vec3 max = ArrayExtensions::Max(corners);
    // Screen points count upwards from the bottom, so the top edge is flipped: on a screen 1080
    // high, a highest corner at 700 gives a top of 380.
    return {min.x, camera.PixelSize().y - max.y, max.x - min.x, max.y - min.y};
}

void AimingBehaviour::Describe(Fields& fields) {
    fields.Optional("aimCapture", m_aimCapture);
}

void AimingBehaviour::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    services.Fill(m_battleController, m_input, m_options, m_mainCamera, m_battleDataContainer);
}

void AimingBehaviour::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::SettingsChanged) return ApplyOption(SettingAnnouncement::FromParameters(parameters).setting);
    if (message == Message::Death) return ResetGunsight();
    if (message != Message::Axis || !LocksOn()) return;
    const Axis axis = AxisMessage::FromParameters(parameters).axis;
    // `LocksOn` holds only for `Locked`, so once this has set `MovePoint`, further mouse movement
    // stops at the check above.
    if (axis == Axis::Mouse_X || axis == Axis::Mouse_Y) SetLockingState(LockingStates::MovePoint);
}

void AimingBehaviour::Init(IUnitBehaviour& unit) {
    m_unit = unit;
    m_shotPoint = unit.TurretController()->ShotPoint();
    // Both options are read here once, since the subscription below reports only later changes.
    ApplyOption(GameSettingsParameter::CameraVerticalControl);
    ApplyOption(GameSettingsParameter::AutoAim);
    m_options->AddSubscriber(*this);
    m_battleDataContainer->CameraPointChangedAction.Subscribe(
        *this, [this] { m_hitFromCamera = m_battleDataContainer->CameraRaycastHit(); });
}

void AimingBehaviour::Aiming() {
    // `IsEmpty` is tested first because `Target` is null for an empty aim point.
    if (LocksOn() && (AimPoint().IsEmpty() || AimPoint().Target()->IsDead())) SetLockingState(LockingStates::Idle);
}

void AimingBehaviour::ResetGunsight() {
    m_gunsightOnScreen = false;
    if (AimPoint().IsEmpty()) return;
    // This clears the container's handle only; the unit to unmark is taken from the aim point.
    m_battleDataContainer->SetAimedTarget(nullptr);
    AimPoint().Target()->SetMarkedStatus(false, true);
}

void AimingBehaviour::SetLockingState(LockingStates state) {
    // `exchange` stores the new state and returns the old one, so a repeated state ends here, and
    // only a real change to `Idle` starts a cool-down.
    if (std::exchange(m_lockingState, state) == state || state != LockingStates::Idle) return;
    if (const auto& target = m_battleDataContainer->Target()) m_coolDowns.push_back({target, IGameData::AutoAimThreshold});
}

std::vector<Handle<IUnitBehaviour>> AimingBehaviour::CollectVehiclesForAiming() const {
    std::vector<Handle<IUnitBehaviour>> candidates;
    float lowestPrimary = kInfinity;
    float lowestSecondary = kInfinity;
    for (const auto& [id, unit] : m_battleController->Units()) {
        if (!IsCandidate(unit)) continue;
        const float offset = ScreenOffset(*unit);
        if (offset > m_aimCapture) continue;
        const float distance = Distance(m_shotPoint->Position(), unit->Transform().Position());
        // With vertical camera control the nearer unit leads and the offset comes second; without
        // it the two swap places.
        const auto [primary, secondary] = m_cameraVerticalControl ? std::pair(distance, offset) : std::pair(offset, distance);
        const bool leads = primary < lowestPrimary || secondary < lowestSecondary;
        if (primary < lowestPrimary) {
            lowestPrimary = primary;
        } else if (leads) {
            lowestSecondary = secondary;
        }
        candidates.insert(leads ? candidates.begin() : candidates.end(), unit);
    }
    return candidates;
}

bool AimingBehaviour::CheckTarget(const IUnitBehaviour* target) const {
    if (!target || target->IsDead() || AngleOffAxis(*m_shotPoint, *target) > m_aimCapture) return false;
    const Vec3 muzzle = m_shotPoint->Position();
    for (const Vec3& probe : kProbes) {
        const Vec3 point = target->Transform().TransformPoint(probe);
        // The address tells the first probe apart, which is tested at whatever distance. For a
        // target 400 m away the second probe ends the loop, so only the middle is looked for.
        if (&probe != kProbes && Distance(muzzle, point) > kOuterProbeRange) break;
        if (!m_physics->IsLineBlocked(muzzle, point, m_unit->CheckObstacleMask())) return true;
    }
    return false;
}

void AimingBehaviour::OnFrame() {
    // Cool-downs stand still while the automatic aim is off and go on from the same value once it
    // is back.
    if (!m_isAutoAim) return;
    // Unscaled time keeps the wait the same length when the game runs slowed down.
    for (CoolDown& coolDown : m_coolDowns) coolDown.secondsLeft -= Time::UnscaledDelta();
    std::erase_if(m_coolDowns, [](const CoolDown& coolDown) { return coolDown.secondsLeft < 0; });
}

void AimingBehaviour::ApplyOption(GameSettingsParameter option) {
    if (option == GameSettingsParameter::CameraVerticalControl) m_cameraVerticalControl = m_options->CameraVerticalControl();
    if (option != GameSettingsParameter::AutoAim) return;
    m_isAutoAim = m_options->AutoAim();
    // Has to precede the clearing of the target, because the change to `Idle` reads it from the
    // container to start the cool-down.
    SetLockingState(LockingStates::Idle);
    m_battleDataContainer->SetAimedTarget(nullptr);
}

bool AimingBehaviour::LocksOn() const {
    return m_isAutoAim && m_lockingState == LockingStates::Locked && m_input->IsMobile();
}

bool AimingBehaviour::IsCandidate(const Handle<IUnitBehaviour>& unit) const {
    if (!unit || unit->IsDead() || unit->Team() == m_unit->Team()) return false;
    if (std::ranges::count(m_coolDowns, unit, &CoolDown::unit) > 0) return false;
    // Measured from the turret, not the hull: a unit at 80 degrees passes and one at 100 does not.
    return AngleOffAxis(*m_unit->TurretController()->Turret(), *unit) <= 90;
}

float AimingBehaviour::ScreenOffset(const IUnitBehaviour& unit) const {
    const Camera& camera = m_mainCamera->Camera();
    // The mesh bounds are in the body's own space and must be brought into the world before the
    // camera can project them.
    const Rect onScreen = GetScreenRect(unit.BodyMeshBounds().Transformed(unit.Body().LocalToWorld()), camera);
    return Distance(Normalized(onScreen.Center()), Normalized(camera.PixelSize() / 2.0f));
}

}  // namespace Orv
