#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Orv {

/// A delayed or repeated call in game time, which ends with this member of its owner.
/// A new call takes the place of the one that is pending.
class DelayedCall final : public virtual Engine::Object {
public:
    void Invoke(std::function<void()> action, float time) { InvokeRepeating(std::move(action), time, 0); }
    /// A rate of 0 calls only once.
    void InvokeRepeating(std::function<void()> action, float time, float repeatRate);
    void CancelInvoke() { m_pending.Stop(); }
    bool IsInvoking() const { return m_pending.IsRunning(); }

private:
    Engine::Routine Run(std::function<void()> action, float time, float repeatRate);

    Engine::RoutineHandle m_pending;
};

}  // namespace Orv
