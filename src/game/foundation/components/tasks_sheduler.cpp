/*
 * Queues tasks and runs them first in, first out, up to maxParallelTasks at a time. Both adding a
 * task and finishing one call TryStartNext, which keeps the queue moving.
 */
#include "game/foundation/components/tasks_sheduler.h"

#include "engine/core/log.h"

namespace Sheduler {

using namespace Engine;

void TasksSheduler::Shedule(std::shared_ptr<Task> task) {
    m_queue.push_back(std::move(task));
    TryStartNext();
}

void TasksSheduler::OnSwitchedOff() {
    // Deactivating the object has stopped whatever ran.
    if (!Owner().IsActiveInHierarchy()) m_activeTasks = 0;
}

void TasksSheduler::TryStartNext() {
    if (m_queue.empty() || m_activeTasks >= maxParallelTasks) return;
    auto task = std::move(m_queue.front());
    m_queue.pop_front();
    Start(Run(std::move(task)));
}

Routine TasksSheduler::Run(std::shared_ptr<Task> task) {
    ++m_activeTasks;
    try {
        co_await task->Run();
    } catch (const std::exception& failure) {
        // A failing task is logged here so that its slot is still freed and the next one starts.
        Log::Exception(failure);
    }
    --m_activeTasks;
    TryStartNext();
}

}  // namespace Sheduler
