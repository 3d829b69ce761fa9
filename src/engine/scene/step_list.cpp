/*
 * Runs one step's hook on the enlisted components. Newcomers wait in `m_joining` until `Run`
 * merges them by order, calls those switched on and drops those that left. A bit in
 * `m_listedSteps` keeps a component from being listed twice.
 */
#include "engine/scene/step_list.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

void StepList::Enlist(Component& component) {
    const auto bit = Component::Bit(m_step);
    if ((component.m_listedSteps | component.m_skippedSteps) & bit) return;
    component.m_listedSteps |= bit;
    // A hook may enlist others while `Run` walks `m_entries`, so that list is left alone here.
    m_joining.push_back({component, component.StepOrder()});
}

void StepList::Run() {
    for (Entry& entry : std::exchange(m_joining, {})) {
        // Equal orders keep their order of joining: a new 5 goes after the 5 in 0, 5, 10.
        m_entries.insert(std::ranges::upper_bound(m_entries, entry.order, {}, &Entry::order), std::move(entry));
    }
    for (const Entry& entry : m_entries) {
        Component* component = entry.component.Get();
        if (component && component->m_isSwitchedOn) Guarded([&] { Call(*component); });
    }
    std::erase_if(m_entries, [this](const Entry& entry) { return Drops(entry); });
}

void StepList::Call(Component& component) const {
    switch (m_step) {
    case Component::Step::Fixed: return component.OnFixedStep();
    case Component::Step::Frame: return component.OnFrame();
    case Component::Step::Late: return component.OnLateFrame();
    }
}

bool StepList::Drops(const Entry& entry) const {
    Component* component = entry.component.Get();
    if (!component) return true;
    const auto bit = Component::Bit(m_step);
    if (component->m_isSwitchedOn && !(component->m_skippedSteps & bit)) return false;
    // Lets `Enlist` take the component again.
    component->m_listedSteps &= ~bit;
    return true;
}

}  // namespace Engine
