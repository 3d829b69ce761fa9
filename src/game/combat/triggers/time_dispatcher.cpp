/*
 * Eases the clock down, holds it and eases it back in a single routine, whose handle turns a
 * second request away while it is set. The routine reports Full when the hold begins and None once
 * the clock is back at 1.
 */
#include "game/combat/triggers/time_dispatcher.h"

#include "engine/core/clock.h"

namespace Orv {

namespace {

constexpr float kSlowestTimeScale = 0.2f;

}  // namespace

bool TimeDispatcher::Slomo(float fadeIn, float target, float stay, float fadeOut) {
    if (m_slomoRoutine) return false;
    m_hasSlowed = true;
    m_slomoRoutine = Start(Ramp(fadeIn, std::max(target, kSlowestTimeScale), stay, fadeOut));
    return true;
}

void TimeDispatcher::StopSlomo() {
    m_slomoRoutine.Stop();
    m_state = SlomoState::None;
    Time::SetScale(1);
}

void TimeDispatcher::OnSwitchedOff() {
    // The clock outlives the battle.
    if (m_hasSlowed) StopSlomo();
}

void TimeDispatcher::SetState(SlomoState state) {
    m_state = state;
    Event(Message::SlomoStateChanged, {state});
}

Routine TimeDispatcher::Ramp(float fadeIn, float target, float stay, float fadeOut) {
    while (Time::Scale() > target) {
        Time::SetScale(Clamp(Time::Scale() - Time::Delta() / fadeIn, kSlowestTimeScale, 1.0f));
        co_await EndOfFrame();
    }
    // The loop clamps to the floor, not to the target, so its last step may pass below it: 0.55
    // less a step of 0.1 is 0.45, and a target of 0.5 is restored here.
    Time::SetScale(target);
    SetState(SlomoState::Full);
    co_await RealSeconds(stay);
    while (Time::Scale() < 1) {
        Time::SetScale(Clamp(Time::Scale() + Time::Delta() / fadeOut, kSlowestTimeScale, 1.0f));
        co_await EndOfFrame();
    }
    Time::SetScale(1);
    SetState(SlomoState::None);
}

}  // namespace Orv
