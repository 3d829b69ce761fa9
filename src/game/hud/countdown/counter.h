#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Counts whole seconds down for a screen and tells when the count is out.
class Counter final : public Component {
public:
    /// Raised when the count runs out or is moved to its end; not when it is stopped.
    Signal<> OnStop;

    /// Shows `count` at once and reaches 0 `count` seconds later. Restarts a running count, which then raises nothing.
    void StartTimer(int count, bool showCounter);
    void StopTimer();
    /// Ends the count now, raising `OnStop`.
    void MoveToEnd();

    bool IsActive() const { return m_isActive; }
    int CountAtStart() const { return m_countAtStart; }
    int CurrentCount() const { return m_currentCount; }

private:
    Routine Repeat();
    void Step();

    bool m_isActive = false;
    int m_countAtStart = 0;
    int m_currentCount = 0;  ///< Seconds still to go.
    RoutineHandle m_repeat;
};

}  // namespace Orv
