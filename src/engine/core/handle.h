#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/object.h"

namespace Engine {

/// Thrown by `->` on a null handle.
class NullHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullHandle(const std::type_info& pointerType);

/// Refers to an `Object` without owning it, and reads as null once that is destroyed. `T` may be only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_life(target ? target->Life() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : m_target(other.Get()), m_life(other.m_life) {}

    T* Get() const { return m_life && *m_life ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullHandle(typeid(T*));
        return target;
    }

    /// The same object as another of its types; null when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles are equal when they were made from the same object, whether or not it still lives.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return m_life == other.m_life;
    }

    template <class U>
    bool operator==(const U* other) const {
        return Get() == other;
    }

    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class>
    friend class Handle;
    friend struct std::hash<Handle>;

    T* m_target = nullptr;
    LifeToken m_life;
};

/// Ties a callback to its owner: once the owner is gone, calling it does nothing.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable -> void
               requires std::invocable<Callback&, Args...>
    {
        if (*life) callback(std::forward<Args>(args)...);
    };
}

}  // namespace Engine

/// For look-up only: nothing may be ordered by it.
template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& handle) const { return std::hash<Engine::LifeToken>()(handle.m_life); }
};
