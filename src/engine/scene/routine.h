#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace Engine {

struct RoutineTask;

/// What a routine is waiting for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::GameTime;
    double until = 0;  ///< Seconds on the clock that `kind` names.
    std::function<bool()> condition;
};

Wait NextFrame();
/// Game time. Even no time at all lasts until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait FixedStep();
Wait EndOfFrame();
/// Asks once a frame, and does not wait when the condition already holds.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return IsRunning(); }

    /// From inside the routine itself, this takes effect at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// A coroutine on the frame loop, idle until it is started. It can `co_await` a `Wait`, another `Routine`, or anything that
/// has `IsDone()` or points to such a thing: a started routine, a request, a load.
class [[nodiscard]] Routine {
public:
    struct Promise;
    using Frame = std::coroutine_handle<Promise>;

    /// Suspends until a wait is over.
    struct WaitAwaiter {
        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}

        Wait wait;
    };

    /// Runs a nested routine and resumes when it returns.
    struct NestedAwaiter {
        bool await_ready() const { return false; }
        Frame await_suspend(Frame caller) const;
        void await_resume() const;

        Frame callee;
    };

    /// Hands back to the caller, or to nobody, when a routine ends.
    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    /// The routine's state as the language sees it.
    struct Promise {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
        NestedAwaiter await_transform(Routine&& nested) const { return {nested.m_frame}; }

        template <class Operation>
            requires requires(Operation operation) { operation.IsDone(); }
        WaitAwaiter await_transform(Operation operation) const {
            return {Until([operation = std::move(operation)] { return operation.IsDone(); })};
        }

        template <class Pointer>
            requires requires(Pointer pointer) { pointer->IsDone(); } && (!requires(Pointer pointer) { pointer.IsDone(); })
        WaitAwaiter await_transform(Pointer pointer) const {
            return {Until([pointer = std::move(pointer)] { return !pointer || pointer->IsDone(); })};
        }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend struct RoutineTask;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Runs a routine to its first wait, and on from there for as long as its owner lives. Components use their own `Start`.
RoutineHandle StartRoutine(const Object& owner, Routine routine);

enum class Timeline { Game, Real };

/// Timers end with their owner, and run on while a component is switched off.
RoutineHandle After(const Object& owner, float seconds, std::function<void()> action, Timeline timeline = Timeline::Game);
RoutineHandle Every(const Object& owner, float seconds, std::function<void()> action, Timeline timeline = Timeline::Game);

template <class T>
constexpr bool kBorrows = std::is_reference_v<T> || std::same_as<T, std::string_view>;
template <class T, std::size_t Extent>
constexpr bool kBorrows<std::span<T, Extent>> = true;

/// The object of a member function, or a lambda that captures nothing.
template <class T>
concept RoutineOwner =
    std::is_reference_v<T> && (std::derived_from<std::remove_cvref_t<T>, Object> || std::is_empty_v<std::remove_cvref_t<T>>);

}  // namespace Engine

template <>
struct std::coroutine_traits<Engine::Routine> {
    using promise_type = Engine::Routine::Promise;
};

template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert((Engine::RoutineOwner<First> || !Engine::kBorrows<First>) && (!Engine::kBorrows<Rest> && ...),
                  "A routine outlives its call: make it a member of an Object, take its parameters by value and capture nothing");
    using promise_type = Engine::Routine::Promise;
};
