/*
 * Answers the battle's questions about a vehicle and runs its work for each frame and physics
 * step. Most figures come from the settings component, the unit's catalogue entry or an optional
 * helper, with a neutral fallback where one may be absent. OnFrame() and OnFixedStep() do nothing
 * until the vehicle is set up or once it is dead. NormalUpdate() then updates the buffs for every
 * vehicle, but turns the turret and aims only where this client owns the view.
 */
#include "game/vehicles/vehicle_controller.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/combat/aiming/aim_point_info.h"
#include "game/combat/aiming/i_aiming_behaviour.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/zones/crit_zone_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/settings_container.h"
#include "game/vehicles/navigation/gabarit_points.h"
#include "game/vehicles/navigation/obstacle_polygon.h"
#include "game/vehicles/turret_controller.h"

namespace Orv {

VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

// Medium stands in while there is no battle unit.
UnitClass VehicleController::Class() const {
    return UnitBattle() ? UnitBattle()->UnitClass() : UnitClass::Medium;
}

bool VehicleController::IsMainsFriend() const {
    return IsMine() || m_playerListController->AreFriendToMe(PlayerID());
}

// Repeating the current state does nothing, so one death adds the "[Dead]" suffix once. Passing
// false changes only the flag and the log: the name and the active state stay as they are.
void VehicleController::SetIsDead(bool isDead) {
    if (isDead == m_isDead) return;
    if (isDead) {
        m_burst = false;
        Owner().SetName(Owner().Name() + "[Dead]");
        Owner().SetActive(false);
    }
    m_logger->Log(*this, "IsDestoyed = {0}", isDead);
    m_isDead = isDead;
}

// The container is found or added on the first call and then kept. That is why const getters cast
// their constness away before calling this: a mere read may add a component.
Settings& VehicleController::Settings() {
    if (!m_settingsContainer) m_settingsContainer = Owner().GetOrAddComponent<SettingsContainer>();
    return m_settingsContainer->GetSettings();
}

SceneObject& VehicleController::Body() const {
    return m_body ? *m_body : Owner();
}

// The shared empty value lets a reference be returned even when there is no aiming behaviour.
const AimPointInfo& VehicleController::AimPoint() const {
    static const AimPointInfo kNone;
    return m_aimingBehaviour ? m_aimingBehaviour->AimPoint() : kNone;
}

// Null both when no consumable has this id and when the one found is not an IConsumableBattle, so
// callers must check.
IConsumableBattle* VehicleController::GetWorkConsumable(int id) {
    const auto consumable = m_installedBattleConsumables.GetByID(id);
    return dynamic_cast<IConsumableBattle*>(consumable.get());
}

void VehicleController::UseConsumable(IConsumableBattle& consumable) {
    ConsumableUse(m_installedBattleConsumables.GetSlotByConsumable(consumable));
}

int VehicleController::CalcDamage(int damage, const Collider* collider, int) {
    if (!m_critZoneController) return damage;
    // The cast drops the fraction: 15 damage at a coefficient of 1.5 gives 22.5 and returns 22.
    return static_cast<int>(static_cast<float>(damage) * m_critZoneController->GetCoefficient(collider));
}

void VehicleController::ChangeHitPoints(int attackerID, int delta, const Vec3& hitPoint, ShellType, bool) {
    if (m_isDead || !m_hpSystem) return;
    // ChangeHealth() takes the change first and the attacker second, the reverse of this method;
    // both are integers, so the compiler would not notice a swap.
    m_hpSystem->ChangeHealth(delta, attackerID, true);
}

void VehicleController::SendMessageToFX(Message message, const Parameters& parameters) {
    SendMessageToOnlyFX(message, parameters);
    SendMessageToOnlySound(message, parameters);
}

void VehicleController::SendMessageToOnlyFX(Message message, const Parameters& parameters) {
    // The receivers are looked up anew for each message, so effects attached to the model later
    // are reached too.
    for (const auto& effects : Owner().GetComponentsInChildren<IEffectsSettings>()) effects->Reaction(message, parameters);
}

void VehicleController::SendMessageToOnlySound(Message message, const Parameters& parameters) {
    for (const auto& sounds : Owner().GetComponentsInChildren<ISoundSettings>()) sounds->Reaction(message, parameters);
}

ITurretController* VehicleController::TurretController() const {
    return m_turretController.Get();
}

IObstacle* VehicleController::Obstacle() const {
    return m_obstacle.get();
}

IObstacle* VehicleController::ObstacleOuter() const {
    return m_obstacleOuter.get();
}

// The upper limit of the setting, not its present value; 0 when the vehicle has no such setting.
float VehicleController::MaxVelocity() const {
    const Clamper* speed = const_cast<VehicleController*>(this)->Settings().Find(Setting::MovingSpeed);
    return speed ? speed->Max() : 0;
}

float VehicleController::MaxVelocityRotate() const {
    const Clamper* speed = const_cast<VehicleController*>(this)->Settings().Find(Setting::TurnSpeed);
    return speed ? speed->Max() : 0;
}

// Never empty when the calculator is absent or gives nothing: the vehicle's own position is then
// the single point. GabaritPointsMove() returns an empty list in that case.
std::vector<Vec3> VehicleController::GabaritPoints() const {
    auto* self = const_cast<VehicleController*>(this);
    const std::vector<Vec3>* points = m_gabaritPointsCalculator ? m_gabaritPointsCalculator->Calculate(self) : nullptr;
    return points ? *points : std::vector<Vec3>{Owner().Position()};
}

std::vector<Vec3> VehicleController::GabaritPointsMove() const {
    auto* self = const_cast<VehicleController*>(this);
    const std::vector<Vec3>* points =
        m_gabaritPointsCalculatorByMove ? m_gabaritPointsCalculatorByMove->Calculate(self) : nullptr;
    return points ? *points : std::vector<Vec3>{};
}

float VehicleController::Size(const Vec3& axis) const {
    const std::vector<Vec3> outline = GabaritPoints();
    // Corners are addressed by index, so a change in the outline's point order changes the sizes.
    // The bounds check gives 0 for the one-point fallback outline.
    const auto span = [&](std::size_t from, std::size_t to) {
        return to < outline.size() ? Distance(outline[from], outline[to]) : 0.0f;
    };
    // The x test comes first, so an axis of (1, 0, 1) is measured from corner 0 to corner 2.
    if (axis.x > 0) return span(0, 2);
    if (axis.z > 0) return span(0, 3);
    Log::Error("Метод получения размера юнита по заданной оси не дописан. Осторожно!");
    return 0;
}

bool VehicleController::IsDetected() const {
    return const_cast<VehicleController*>(this)->Settings()[Setting::Detectability].Current() > 0;
}

void VehicleController::SetIsDetected(bool isDetected) {
    Clamper& detectability = Settings()[Setting::Detectability];
    // A value of 2 survives a call with false, while exactly 1 can still be switched to 0.
    if (detectability.Current() > 1) return;
    detectability.SetCurrent(isDetected ? 1.0f : 0.0f);
}

std::string VehicleController::Nick() const {
    return m_playerData ? m_playerData->Name() : std::string();
}

float VehicleController::Percent() const {
    return const_cast<VehicleController*>(this)->Settings()[Setting::HP].Percent();
}

bool VehicleController::IsAlly() const {
    return Team() == m_mainData->PlayerListInfo()->MyTeam();
}

// The fallback is the world's origin, not the vehicle's position.
Vec3 VehicleController::IndicatorPointPosition() const {
    return m_indicatorPoint ? m_indicatorPoint->Position() : Vec3(0);
}

std::string VehicleController::ModelTank() const {
    return UnitBattle() ? UnitBattle()->Name() : std::string();
}

int VehicleController::Level() const {
    return UnitBattle() ? UnitBattle()->LevelRequirement() : 0;
}

TypeMapIndicator VehicleController::CurrentTypeMapIndicator() const {
    return IsMine() ? TypeMapIndicator::MineUnit : TypeMapIndicator::AnyUnit;
}

float VehicleController::ROF() const {
    const Clamper* rate = const_cast<VehicleController*>(this)->Settings().Find(Setting::RPM);
    return rate ? rate->Max() : 0;
}

// Only the usual shell has a rate; any other type throws.
float VehicleController::GetROF(ShellType shellType) const {
    if (shellType != ShellType::Usual) throw std::out_of_range("shellType");
    return ROF();
}

// Draws between the limits on every call, so two calls can differ: keep the result if one shot
// needs it twice. The fraction is dropped, so 120.9 becomes 120.
int VehicleController::GetDamage() const {
    const Clamper* damage = const_cast<VehicleController*>(this)->Settings().Find(Setting::Damage);
    return damage ? static_cast<int>(Random::Logic().Range(damage->Min(), damage->Max())) : 0;
}

Bounds VehicleController::GetEntireAimBounds() const {
    Bounds bounds{Vec3(0), Vec3(0)};
    bool first = true;
    for (const auto& collider : m_boundColliders) {
        if (!collider) continue;
        // The first live collider replaces the starting box instead of joining it; otherwise the
        // union would always stretch to the world's origin. With no live collider the result is
        // the zero box.
        if (first)
            bounds = collider->WorldBounds();
        else
            bounds.Encapsulate(collider->WorldBounds());
        first = false;
    }
    return bounds;
}

void VehicleController::OnFrame() {
    if (m_isDead || !m_isSetUp) return;
    // Must be set before NormalUpdate(), which passes it to the turret. Being unscaled, it keeps
    // the turret's pace when game time is slowed.
    m_deltaTime = Time::UnscaledDelta();
    // Both outlines follow the vehicle's pose on every client, whether or not it owns the view.
    if (m_obstacle) m_obstacle->Move(Owner().Position(), Owner().Forward());
    if (m_obstacleOuter) m_obstacleOuter->Move(Owner().Position(), Owner().Forward());
    NormalUpdate();
}

void VehicleController::NormalUpdate() {
    // Runs even without a view and is not checked for null, so the buff controller must exist
    // before m_isSetUp becomes true.
    m_buffController->OnUpdate();
    if (!m_view) return;
    if (OwnsView()) {
        m_turretController->TurretRotation(m_deltaTime);
        m_turretController->CannonRotation(m_deltaTime);
    }
    // Called for every vehicle that has a view, owned or not; overrides must tell the two apart
    // themselves.
    BurstControl();
    if (!OwnsView()) return;
    // The timer is tested again after the countdown, so aiming runs in the very frame it expires:
    // with 0.01 left and a 0.02 frame it runs now. It counts scaled time, unlike the turret.
    if (m_aimingTimer.Current() > 0) m_aimingTimer.SetCurrent(m_aimingTimer.Current() - Time::Delta());
    if (m_aimingTimer.Current() > 0) return;
    m_aimingTimer.Refresh();
    m_aimingBehaviour->Aiming();
}

void VehicleController::OnFixedStep() {
    if (m_isDead || !m_isSetUp || !m_view) return;
    // Ownership is asked at each step, so a vehicle whose view changes hands switches branch at
    // the next one.
    if (OwnsView())
        MinePhysicsUpdate();
    else
        NotMinePhysicsUpdate();
}

void VehicleController::SetCruiseControl(bool isOn) {
    // Stored before the event goes out, so a listener that reads CruiseControl() sees the new
    // state. The event is sent even if the value did not change.
    m_cruiseControl = isOn;
    Event(Message::CruiseControleStateChanged, {isOn});
}

}  // namespace Orv
