/*
 * Runs the action in a routine that waits, calls it, and repeats only while the rate is positive.
 */
#include "game/foundation/helpers/delayed_call.h"

#include "game/foundation/prelude.h"

namespace Orv {

void DelayedCall::InvokeRepeating(std::function<void()> action, float time, float repeatRate) {
    CancelInvoke();
    m_pending = StartRoutine(*this, Run(std::move(action), time, repeatRate));
}

// The action is taken by value, so the routine owns it across its waits.
Routine DelayedCall::Run(std::function<void()> action, float time, float repeatRate) {
    co_await Seconds(time);
    Guarded(action);
    while (repeatRate > 0) {
        co_await Seconds(repeatRate);
        Guarded(action);
    }
}

}  // namespace Orv
