#pragma once

#include "engine/core/signal.h"

namespace Engine {

/// A value that tells its listeners of each change, and a new listener of its current state.
template <class T>
class Reactive {
public:
    using Listener = std::function<void(const T&)>;

    Reactive() = default;
    explicit Reactive(T value) : m_value(std::move(value)) {}

    const T& Get() const { return m_value; }

    void Set(T value) {
        if (value == m_value) return;
        m_value = value;
        m_changed.Emit(value);
    }

    Subscription Subscribe(Listener listener) const {
        Subscription subscription = m_changed.Subscribe(listener);
        listener(m_value);
        return subscription;
    }

    void Subscribe(const Object& owner, Listener listener) const {
        m_changed.Subscribe(owner, listener);
        listener(m_value);
    }

private:
    T m_value{};
    mutable Signal<const T&> m_changed;
};

}  // namespace Engine
