/*
 * Adds aiming and the idle action to the base controller. PlayIdleAction starts the state
 * directly, and a timer or any of the listed signals ends it through the "IdleActionEnd" trigger.
 */
#include "game/soldiers/animation/first_look_animator_controller.h"

#include "engine/animation/animator.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {
namespace {

constexpr float kIdleAnimationDuration = 3.66f;  ///< Seconds.

}  // namespace

void FirstLookAnimatorController::Initialize(Broker& broker) {
    BaseSoldierAnimatorController::Initialize(broker);
    On<WeaponIdleAction>(broker, [this](auto&) { PlayIdleAction(); });
    On<AimingProgressChangeSignal>(broker, [this](auto& signal) { m_animator->SetFloat("AimingBlend", signal.Progress); });
    EndIdleActionOn<AimingChangedSignal, SlippingChanged, RunningChanged, SprintingChanged, HolsterWeaponSignal,
                    DrawWeaponSignal>(broker);
}

void FirstLookAnimatorController::OnUnitDead() {
    BaseSoldierAnimatorController::OnUnitDead();
    // Clearing the subscriptions does not stop the timer, which would otherwise still set its
    // trigger after death.
    m_idleAnimationTimer.Stop();
    m_animator->SetFloat("AimingBlend", 0);
}

void FirstLookAnimatorController::PlayIdleAction() {
    // EndIdleAction also runs when no idle action is playing, so its trigger may still be waiting
    // and would end the new action at once.
    m_animator->ResetTrigger("IdleActionEnd");
    m_idleAnimationTimer.Stop();
    m_animator->Play("WeaponLayer", "IdleAction");
    m_idleAnimationTimer = After(*this, kIdleAnimationDuration, [this] { EndIdleAction(); });
}

void FirstLookAnimatorController::EndIdleAction() {
    m_animator->SetTrigger("IdleActionEnd");
    m_idleAnimationTimer.Stop();
}

}  // namespace Orv
