/*
 * Subscribes to a soldier's broker and writes what it hears into the animator as floats, bools and
 * triggers. Initialize opens a life and OnUnitDead closes it, so the same model can serve several
 * soldiers in turn. Movement goes through setters that other code can also call, while weapon
 * signals mostly pass through Trigger or TakeUp. Durations are kept in the animator's own
 * parameters, where state behaviours and the getters here read them back.
 */
#include "game/soldiers/animation/base_soldier_animator_controller.h"

#include "engine/assets/fields.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/animation/state_behaviours.h"

namespace Orv {
namespace {

// Small but above zero, because a state may divide its clip's length by the time: a clip of 2
// seconds would get a scale of 2000 and be over almost at once.
constexpr float kFinishedReloadTime = 0.001f;  ///< Seconds.

float Parameter(const IUnitWeapon& weapon, Setting name) {
    return weapon.Parameters()[name].Current();
}

}  // namespace

void BaseSoldierAnimatorController::Describe(Fields& fields) {
    fields.Required("animator", m_animator);
    fields.Required("unitSkilletType", m_unitSkilletType);
}

// Undoes what OnUnitDead left behind: the animator is rewound and enabled again. Old subscriptions
// are dropped before new ones are made, or a second call would handle each signal twice.
void BaseSoldierAnimatorController::Initialize(Broker& broker) {
    m_animator->Rewind();
    m_animator->SetEnabled(true);
    m_subscriptions.Clear();
    FollowMovement(broker);
    FollowWeapons(broker);
    On<UnitDeadSignal>(broker, [this](auto&) { OnUnitDead(); });
    // No handler in this class writes this time later, so it stays at one second unless something
    // else sets it.
    m_animator->SetFloat("ConsumableUsingTime", 1);
}

void BaseSoldierAnimatorController::FollowMovement(Broker& broker) {
    On<MoveAxisChanged>(broker, [this](auto& signal) { SetMoveAxis(signal.MoveAxis); });
    On<RunningChanged>(broker, [this](auto& signal) { SetIsRunning(signal.IsRunning); });
    On<SprintingChanged>(broker, [this](auto& signal) { SetIsSprinting(signal.IsSprinting); });
    On<SittingChanged>(broker, [this](auto& signal) { SetIsSitting(signal.IsSitting); });
    // Only remembered for IsGrounded(); the animator gets no parameter for it.
    On<GroundedChanged>(broker, [this](auto& signal) { m_isGrounded = signal.IsGrounded; });
    On<SlippingChanged>(broker, [this](auto& signal) {
        m_animator->SetTrigger(signal.IsSlipping ? NameHash("SlippingDown") : NameHash("SlippingUp"));
    });
    On<JumpOverStartedSignal>(broker, [this](auto& signal) { Trigger("JumpOver", "JumpOverTime", signal.JumpTime); });
}

void BaseSoldierAnimatorController::FollowWeapons(Broker& broker) {
    // ROF is not a duration like the times below: it receives the RPM setting unconverted, so 600
    // arrives as 600.
    On<WeaponFiredSignal>(broker, [this](auto& signal) { Trigger("Fire", "ROF", Parameter(*signal.Weapon, Setting::RPM)); });
    On<WeaponStartReloadSignal>(broker, [this](auto& signal) { OnWeaponReloading(*signal.Weapon); });
    On<WeaponReloadedSignal>(broker, [this](auto&) { OnWeaponReloaded(); });
    On<ThrowableSwungSignal>(broker, [this](auto& signal) { Trigger("GrenadePreThrow", "SwungTime", signal.SwungTime); });
    On<ThrowingReleased>(broker, [this](auto& signal) { Trigger("GrenadeThrow", "ThrowTime", signal.ThrowTime); });
    On<DrawWeaponSignal>(broker, [this](auto& signal) { TakeUp(*signal.Weapon, "Draw Trigger"); });
    On<ConsumableUsedSignal>(broker, [this](auto& signal) { TakeUp(*signal.Overrider, "ConsumableUsed"); });
    // The signal may come without a weapon, and then there is nothing to put away.
    On<HolsterWeaponSignal>(broker, [this](auto& signal) {
        if (signal.Weapon) m_animator->SetTrigger("Holster Trigger");
    });
}

// Keeps the raw axis for MoveAxis(). The squared length is enough to tell movement from rest and
// spares a square root.
void BaseSoldierAnimatorController::SetMoveAxis(Vec2 axis) {
    m_moveAxis = axis;
    m_animator->SetBool("Moving", SqrLength(axis) > 0);
}

void BaseSoldierAnimatorController::SetIsRunning(bool isRunning) {
    m_isRunning = isRunning;
    m_animator->SetBool("Running", isRunning);
}

void BaseSoldierAnimatorController::SetIsSprinting(bool isSprinting) {
    m_isSprinting = isSprinting;
    m_animator->SetBool("Sprinting", isSprinting);
}

// The animator holds the only copy, so this is the time that the latest throw wrote.
float BaseSoldierAnimatorController::ThrowTime() const {
    return m_animator->GetFloat("ThrowTime");
}

float BaseSoldierAnimatorController::SwungTime() const {
    return m_animator->GetFloat("SwungTime");
}

float BaseSoldierAnimatorController::HolsterTime() const {
    return m_animator->GetFloat("HolsterTime");
}

std::vector<Handle<AnimatorStateMachineSenderBase>> BaseSoldierAnimatorController::AnimationSenders() const {
    return m_animator->Behaviours<AnimatorStateMachineSenderBase>();
}

// Triggers still waiting from earlier actions are dropped so that they can't cut into the reload.
// The reset must come before Trigger(), or it would wipe out "Reloading" as well.
void BaseSoldierAnimatorController::OnWeaponReloading(const IUnitWeapon& weapon) {
    m_isReloading = true;
    m_animator->ResetAllTriggers();
    Trigger("Reloading", "ReloadingTime", Parameter(weapon, Setting::Cooldown));
}

void BaseSoldierAnimatorController::OnWeaponReloaded() {
    m_isReloading = false;
    m_animator->SetFloat("ReloadingTime", kFinishedReloadTime);
}

// The value goes in before the trigger, so that the state which the trigger leads to finds the new
// time when it is entered.
void BaseSoldierAnimatorController::Trigger(NameHash trigger, NameHash parameter, float value) {
    m_animator->SetFloat(parameter, value);
    m_animator->SetTrigger(trigger);
}

// The clips and times of the new weapon must be in place before the trigger starts a state that
// uses them.
void BaseSoldierAnimatorController::TakeUp(IUnitWeapon& weapon, NameHash trigger) {
    SetAnimatorOverrider(weapon);
    m_animator->SetTrigger(trigger);
}

// One setting serves for both holstering and drawing: 0.6 makes each last 0.6 seconds. A time of
// about zero is logged and replaced by one second. A weapon without an entity config leaves the
// current clips in place.
void BaseSoldierAnimatorController::SetAnimatorOverrider(IUnitWeapon& weapon) {
    m_currentWeapon = weapon;
    float time = Parameter(weapon, Setting::WeaponHolsterTime);
    if (Approximately(time, 0)) {
        Log::Error("DRAW/HOLSTER TIME IS ZERO!!!");
        time = 1;
    }
    m_animator->SetFloat("HolsterTime", time);
    m_animator->SetFloat("DrawTime", time);
    if (const auto& config = weapon.Parameters().EntityConfig())
        m_animator->OverrideClips(config->GetOverrideController(m_unitSkilletType));
}

// Subscriptions go first, so that no later signal can move the body. The setters are used rather
// than the fields because they also clear the animator's bools, and the virtual ones let a derived
// class clear its own. The animator is switched off last, after those writes.
void BaseSoldierAnimatorController::OnUnitDead() {
    m_subscriptions.Clear();
    m_animator->ResetAllTriggers();
    SetMoveAxis(Vec2(0));
    SetIsSprinting(false);
    SetIsRunning(false);
    SetIsSitting(false);
    m_isGrounded = true;
    m_isReloading = false;
    m_animator->SetEnabled(false);
}

}  // namespace Orv
