#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace Engine {

/// A started routine, with those that it is waiting in.
struct RoutineTask {
    RoutineTask(LifeToken life, Routine started)
        : owner(std::move(life)), routine(std::move(started)), innermost(routine.m_frame) {
        if (innermost) innermost.promise().task = this;
    }

    bool IsOver() const { return isStopped || !*owner; }

    bool IsDue(Scheduler::Moment moment, const Clock& clock) const {
        using Moment = Scheduler::Moment;
        if (wait.kind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
        if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
        if (moment != Moment::Frame || clock.Frame() == waitFrame) return false;
        if (wait.kind == Wait::Kind::Condition) return wait.condition();
        return (wait.kind == Wait::Kind::GameTime ? clock.Game() : clock.Unscaled()) >= wait.until;
    }

    /// Resumes the routine, whose wait the caller has found over, and stops it once it has ended or failed.
    void Step() {
        isInside = true;
        bool hasFailed = true;
        Guarded([&] {
            innermost.resume();
            if (const auto failure = routine.m_frame.promise().failure) std::rethrow_exception(failure);
            hasFailed = false;
        });
        isInside = false;
        if (hasFailed || IsOver() || routine.m_frame.done()) Stop();
    }

    void Stop() {
        isStopped = true;
        if (isInside) return;
        wait = {};
        routine = {};
    }

    LifeToken owner;
    Routine routine;
    Routine::Frame innermost;
    Wait wait;
    std::int64_t waitFrame = 0;
    bool isInside = false;
    bool isStopped = !innermost;
};

namespace {

/// Seconds. Keeps rounding from making a wait of whole frames one frame longer.
constexpr double kTolerance = 1e-5;

Wait WaitOn(Timeline timeline, float seconds) {
    return timeline == Timeline::Game ? Seconds(seconds) : RealSeconds(seconds);
}

Routine RunOnce(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
}

Routine RunRepeatedly(Wait wait, float interval, std::function<void()> action) {
    for (;; wait.until += interval) {
        co_await wait;
        Guarded(action);
    }
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    // A wait is made in a routine's body, which holds no world: it is measured on the running world's clock.
    return {Wait::Kind::GameTime, Clock::Current().Game() + seconds - kTolerance};
}

Wait RealSeconds(float seconds) {
    // A wait is made in a routine's body, which holds no world: it is measured on the running world's clock.
    return {Wait::Kind::RealTime, Clock::Current().Unscaled() + seconds - kTolerance};
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock()) task->Stop();
}

void Routine::WaitAwaiter::await_suspend(Frame frame) {
    RoutineTask& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = std::move(wait);
    task.waitFrame = Time::Frame();
}

Routine::Frame Routine::NestedAwaiter::await_suspend(Frame caller) const {
    if (!callee) return caller;
    callee.promise().task = caller.promise().task;
    callee.promise().caller = caller;
    return callee;
}

void Routine::NestedAwaiter::await_resume() const {
    if (callee && callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame frame) const noexcept {
    const Promise& promise = frame.promise();
    if (promise.caller && !promise.task->IsOver()) return promise.caller;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine old(std::exchange(m_frame, std::exchange(other.m_frame, {})));
    return *this;
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    // Any object may own a routine, and an object that is no component holds no world: the running world runs it.
    return World::Current().Routines().Start(owner, std::move(routine));
}

RoutineHandle After(const Object& owner, float seconds, std::function<void()> action, Timeline timeline) {
    return StartRoutine(owner, RunOnce(WaitOn(timeline, seconds), std::move(action)));
}

RoutineHandle Every(const Object& owner, float seconds, std::function<void()> action, Timeline timeline) {
    return StartRoutine(owner, RunRepeatedly(WaitOn(timeline, seconds), seconds, std::move(action)));
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine, std::vector<RoutineHandle>* list) {
    const auto task = std::make_shared<RoutineTask>(owner.Life(), std::move(routine));
    if (task->IsOver()) return {};
    m_tasks.push_back(task);
    if (list) list->emplace_back(task);
    task->Step();
    return RoutineHandle(task);
}

void Scheduler::Resume(Moment moment) {
    // Routines start routines, so the list is walked by position.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        // Most routines wait longer than a frame: only those whose wait is over are resumed.
        if (task.IsOver()) {
            task.Stop();
        } else if (task.IsDue(moment, m_clock)) {
            task.Step();
        }
    }
    if (moment == Moment::Frame) std::erase_if(m_tasks, [](const auto& task) { return task->isStopped; });
}

void Scheduler::StopAll() {
    for (const auto& task : std::exchange(m_tasks, {})) task->Stop();
}

}  // namespace Engine
