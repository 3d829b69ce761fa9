#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace Engine {

class Clock;

/// Holds the started routines of a world and resumes them when their waits are over.
class Scheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    /// Waits are measured on the clock of the scheduler's world.
    explicit Scheduler(const Clock& clock) : m_clock(clock) {}

    /// Adds the handle to `list`, if there is one, before the routine first runs.
    RoutineHandle Start(const Object& owner, Routine routine, std::vector<RoutineHandle>* list = nullptr);
    void Resume(Moment moment);
    void StopAll();

private:
    const Clock& m_clock;
    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

}  // namespace Engine
