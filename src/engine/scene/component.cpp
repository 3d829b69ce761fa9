/*
 * Moves a component through creation, switching on and off, and retirement, running its hooks
 * through `Guarded`. Whether it is on is never set directly: `RefreshSwitch` works it out from the
 * flags and the owner's state. Flags change before the hooks run, so a hook that calls back in
 * sees the new state.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

World& Component::GetWorld() const {
    return m_owner->GetScene().GetWorld();
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    RefreshSwitch();
}

void Component::DestroyComponent() {
    if (!std::exchange(m_isDoomed, true)) GetWorld().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!m_owner->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine: {} is not active", ClassName(), m_owner->Path());
        return {};
    }
    std::erase_if(m_routines, [](const RoutineHandle& old) { return old.IsDone(); });
    // Listed before it runs, so that it can stop itself ahead of its first wait.
    return GetWorld().Routines().Start(*this, std::move(routine), &m_routines);
}

// Empties the list first, so that nothing a stopping routine does can disturb the loop.
void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(m_routines, {})) routine.Stop();
}

void Component::Create() {
    if (m_isRetired || std::exchange(m_isCreated, true)) return;
    Guarded([this] { OnCreated(); });
}

void Component::RefreshSwitch() {
    const bool isOn = m_isCreated && !m_isRetired && m_isEnabled && m_owner->IsActiveInHierarchy();
    if (isOn == m_isSwitchedOn) return;
    m_isSwitchedOn = isOn;
    m_owner->TouchStructure();
    if (isOn) GetWorld().Enlist(*this);
    Guarded([&] { isOn ? OnSwitchedOn() : OnSwitchedOff(); });
}

// Being marked retired forces the switch off, so `OnSwitchedOff` precedes `OnDestroyed`. Routines
// stop last, which also catches any started in those hooks.
void Component::Retire() {
    if (std::exchange(m_isRetired, true)) return;
    m_isDoomed = true;
    RefreshSwitch();
    if (m_isCreated) Guarded([this] { OnDestroyed(); });
    StopAllRoutines();
}

}  // namespace Engine
