/*
 * Steps the count down once a second in a routine and emits `OnStop` from the step that brings it
 * below 1.
 */
#include "game/hud/countdown/counter.h"

namespace Orv {
namespace {

constexpr float kStepSeconds = 1;

}  // namespace

void Counter::StartTimer(int count, bool) {
    StopTimer();
    m_countAtStart = count;
    // `Repeat` steps before its first wait: a count of 3 starts at 4, shows 3 at once and reaches
    // 0 three seconds later.
    m_currentCount = count + 1;
    m_repeat = Start(Repeat());
    m_isActive = true;
}

void Counter::StopTimer() {
    m_repeat.Stop();
    m_isActive = false;
}

void Counter::MoveToEnd() {
    m_repeat.Stop();
    m_currentCount = 0;
    Step();
    m_isActive = false;
}

Routine Counter::Repeat() {
    while (true) {
        Step();
        if (m_currentCount <= 0) co_return;
        co_await Seconds(kStepSeconds);
    }
}

void Counter::Step() {
    --m_currentCount;
    if (m_currentCount >= 1) return;
    m_repeat.Stop();
    m_isActive = false;
    OnStop.Emit();
}

}  // namespace Orv
