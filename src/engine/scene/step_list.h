#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The components that take part in one per-frame step, in their declared order.
class StepList {
public:
    explicit StepList(Component::Step step) : m_step(step) {}

    /// The component runs from the next `Run` on, until it is switched off.
    void Enlist(Component& component);
    void Run();

private:
    /// A component enlisted for the steps.
    struct Entry {
        Handle<Component> component;
        int order = 0;
    };

    void Call(Component& component) const;
    bool Drops(const Entry& entry) const;

    Component::Step m_step;
    std::vector<Entry> m_entries;
    std::vector<Entry> m_joining;
};

}  // namespace Engine
