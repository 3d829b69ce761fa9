#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A component that is in one state of an enumeration and runs that state's action every frame.
template <class T>
    requires std::is_enum_v<T>
class MonoFSM : public Component {
public:
    T State() const { return m_state; }

    /// Sets the state without asking its guard.
    void Init(T state) { m_state = state; }

    /// The next state's guard runs while the state is still the previous one, and may refuse.
    void Transition(T next) {
        if (next == m_state) return;
        const auto* guard = m_transitions.Find(next);
        if (!guard || (*guard)(m_state)) m_state = next;
    }

    void StateDo() {
        if (const auto* action = m_states.Find(m_state)) (*action)();
    }

protected:
    void BindState(T state, std::function<void()> action) { m_states.Set(state, std::move(action)); }
    void BindTransition(T state, std::function<bool(T previous)> guard) { m_transitions.Set(state, std::move(guard)); }
    void OnFrame() override { StateDo(); }

private:
    T m_state{};
    OrderedMap<T, std::function<void()>> m_states;
    OrderedMap<T, std::function<bool(T)>> m_transitions;
};

}  // namespace Orv
