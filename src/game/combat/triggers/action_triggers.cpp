/*
 * Turns the entry of the local player's own unit into a volume into one action: a camera request
 * or a slow motion. OnTriggerEntered filters the contact and calls the virtual Apply, whose base
 * part switches the object off if it is set to act once; the derived part then does its own work.
 * The slow motion runs as a routine on the routine manager, so switching the trigger off does not
 * end it.
 */
#include "game/combat/triggers/action_triggers.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/foundation/components/i_routine_manager.h"

namespace Orv {

namespace {

/// The ramp moves with the fixed steps, which a stopped clock would never bring.
constexpr float kSlowest = 0.01f;

Routine Ramp(float delay, float fadeIn, float scale, float stay, float fadeOut) {
    co_await RealSeconds(delay);
    while (Time::Scale() > scale) {
        // With a fade of 0.2 and a fixed step of 0.02 a pass takes off 0.1, so 1 falls to 0.5 in
        // about five steps. A fade of 0 gets there in one.
        Time::SetScale(std::max(Time::Scale() - Time::FixedDelta() / fadeIn, scale));
        co_await FixedStep();
    }
    // This also serves a clock that was already below the target, for which the loop does not run.
    Time::SetScale(scale);
    co_await RealSeconds(stay);
    while (Time::Scale() < 1) {
        Time::SetScale(std::min(Time::Scale() + Time::FixedDelta() / fadeOut, 1.0f));
        co_await FixedStep();
    }
    Time::SetScale(1);
}

}  // namespace

void ActionTrigger::Describe(Fields& fields) {
    fields.Optional("disableAfterInteract", m_disableAfterInteract);
    fields.Optional("timer", m_timer);
    fields.Optional("delay", m_delay);
}

void ActionTrigger::Inject(Container& services) {
    services.Fill(m_collidersContainer);
}

void ActionTrigger::Apply() {
    if (m_disableAfterInteract) Owner().SetActive(false);
}

void ActionTrigger::OnTriggerEntered(Collider& other) {
    // A collider without an entry gives null and is ignored.
    const ICollider* owner = m_collidersContainer->GetCollider(other);
    if (IsSwitchedOn() && owner && owner->IsMine()) Apply();
}

void ActionTriggerCamera::Describe(Fields& fields) {
    ActionTrigger::Describe(fields);
    fields.Optional("message", m_message);
    fields.Optional("moveTarget", m_moveTarget);
    fields.Optional("lookTarget", m_lookTarget);
    fields.Optional("focusSpeed", m_focusSpeed);
}

void ActionTriggerCamera::Inject(Container& services) {
    ActionTrigger::Inject(services);
    services.Fill(m_triggerSystem);
}

void ActionTriggerCamera::Apply() {
    ActionTrigger::Apply();
    m_triggerSystem->TriggerApplied(m_message, {m_lookTarget, m_moveTarget, m_timer, m_delay, m_focusSpeed});
}

void ActionTriggerSlomo::Describe(Fields& fields) {
    ActionTrigger::Describe(fields);
    fields.Required("value", m_value);
    fields.Optional("fadeIn", m_fadeIn);
    fields.Optional("fadeOut", m_fadeOut);
}

void ActionTriggerSlomo::Inject(Container& services) {
    ActionTrigger::Inject(services);
    services.Fill(m_routineManager);
}

void ActionTriggerSlomo::Apply() {
    ActionTrigger::Apply();
    // A value of 0 is raised to 0.01 here. The timer becomes the hold between the two fades, in
    // real seconds.
    m_routineManager->StartStaticRoutine(*m_routineManager,
                                         Ramp(m_delay, m_fadeIn, std::max(m_value, kSlowest), m_timer, m_fadeOut));
}

}  // namespace Orv
