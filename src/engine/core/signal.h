#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// One listener of a signal.
struct SignalSlot {
    bool IsEnded() const { return ended || (owner && !*owner); }

    bool ended = false;
    LifeToken owner;  ///< Null for a listener that a `Subscription` holds.
};

/// Keeps a listener subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<SignalSlot> slot) : m_slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    void End();
    explicit operator bool() const { return !m_slot.expired(); }

private:
    std::weak_ptr<SignalSlot> m_slot;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    void Clear() { m_subscriptions.clear(); }

private:
    std::vector<Subscription> m_subscriptions;
};

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    /// Listeners belong to one signal: a copy starts without any.
    SignalBase(const SignalBase&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so assigning to itself is harmless.
    SignalBase& operator=(const SignalBase&) { return *this; }
    ~SignalBase() { Clear(); }

    /// Ends every listener that was subscribed with this owner.
    void Unsubscribe(const Object& owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Slots = std::vector<std::shared_ptr<SignalSlot>>;

    void Add(std::shared_ptr<SignalSlot> slot);

    std::shared_ptr<const Slots> m_slots;  ///< Replaced and never changed, so that a delivery walks a snapshot.
};

/// Calls its listeners at once, in the order subscribed. A listener may subscribe, unsubscribe or destroy the signal.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>(SignalSlot{}, std::move(listener));
        Add(slot);
        return Subscription(slot);
    }

    /// Listens until the owner is gone.
    void Subscribe(const Object& owner, Listener listener) {
        Add(std::make_shared<Slot>(SignalSlot{.owner = owner.Life()}, std::move(listener)));
    }

    void Emit(Args... args) const {
        EmitEach([&](const Listener& listener) { listener(args...); });
    }

    /// Leaves the calling of each listener to `call`.
    template <class Call>
    void EmitEach(const Call& call) const {
        const auto slots = m_slots;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (!slot->IsEnded()) call(static_cast<Slot&>(*slot).listener);
        }
    }

private:
    /// A connection with the listener that it calls.
    struct Slot : SignalSlot {
        Listener listener;
    };
};

}  // namespace Engine
