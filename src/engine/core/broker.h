#pragma once

#include <utility>

#include "engine/core/signal.h"

namespace Engine {

/// Delivers small records to whoever subscribed to their type: at once, over a snapshot.
class Broker : public virtual Object {
public:
    template <class T>
    Subscription Subscribe(std::function<void(const T&)> listener) {
        return Channel<T>().Subscribe(std::move(listener));
    }

    template <class T>
    void Subscribe(const Object& owner, std::function<void(const T&)> listener) {
        Channel<T>().Subscribe(owner, std::move(listener));
    }

    template <class T>
    void Publish(const T& message) {
        if (!m_isDisposed) Channel<T>().Emit(message);
    }

    /// Ends all subscriptions; publishing does nothing from here on.
    void Dispose() {
        m_isDisposed = true;
        m_channels.clear();
    }

private:
    template <class T>
    static constexpr char kTypeKey = 0;

    template <class T>
    Signal<const T&>& Channel() {
        for (const auto& [key, channel] : m_channels) {
            if (key == &kTypeKey<T>) return static_cast<Signal<const T&>&>(*channel);
        }
        const auto channel = std::make_shared<Signal<const T&>>();
        m_channels.emplace_back(&kTypeKey<T>, channel);
        return *channel;
    }

    std::vector<std::pair<const char*, std::shared_ptr<SignalBase>>> m_channels;
    bool m_isDisposed = false;
};

}  // namespace Engine
