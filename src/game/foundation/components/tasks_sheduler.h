#pragma once

#include <deque>
#include <memory>

#include "engine/scene/component.h"

namespace Sheduler {

/// Work that waits for its turn.
class Task : public virtual Engine::Object {
public:
    virtual Engine::Routine Run() = 0;
};

/// Starts tasks in the order given, and only so many at once.
class TasksSheduler final : public Engine::Component {
public:
    static TasksSheduler& Create(Engine::SceneObject& object) { return object.AddComponent<TasksSheduler>(); }

    void Shedule(std::shared_ptr<Task> task);

    int maxParallelTasks = 1;

private:
    void OnSwitchedOff() override;
    void TryStartNext();
    Engine::Routine Run(std::shared_ptr<Task> task);

    std::deque<std::shared_ptr<Task>> m_queue;
    int m_activeTasks = 0;
};

}  // namespace Sheduler
