/*
 * Waits for the crash announced by the scenery on the same object, then switches one list of
 * objects off and another on. Reaction starts EnableRoutine through the routine manager, and that
 * routine does the timing.
 */
#include "game/effects/crashing/crashable_object_delayed.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/effects/crashing/crashable_object.h"
#include "game/foundation/components/i_routine_manager.h"

namespace Orv {
namespace {

void TurnObjList(const std::vector<Handle<SceneObject>>& objects, bool isOn) {
    for (const auto& object : objects) {
        if (!object) continue;
        object->SetActive(isOn);
        // Freed from their parent, the objects no longer depend on whether the crashed scenery is
        // active.
        object->SetParent(nullptr);
    }
}

}  // namespace

void CrashableObjectDelayed::Describe(Fields& fields) {
    fields.Optional("delay", m_delay);
    fields.Optional("instantlyAppearDisableObjects", m_instantlyAppearDisableObjects);
    fields.Optional("disableObjects", m_disableObjects);
    fields.Optional("enableObjects", m_enableObjects);
}

void CrashableObjectDelayed::Inject(Container& services) {
    m_routineManager = &services.Get<IRoutineManager>();
}

void CrashableObjectDelayed::OnFirstFrame() {
    if (auto* crashable = GetComponent<ICrashableObject>()) crashable->AddSubscriber(*this);
}

void CrashableObjectDelayed::Reaction(Message message, const Parameters&) {
    // Other messages leave the flag alone, as the test stops before the exchange. The flag is not
    // cleared again, so a second crash after a restore switches nothing.
    if (message != Message::ObjectCrashed || std::exchange(m_hasFired, true)) return;
    // The crash deactivates this object, which would stop a routine of its own.
    m_routineManager->StartStaticRoutine(*this, EnableRoutine());
}

Routine CrashableObjectDelayed::EnableRoutine() {
    // With a delay of 1, the objects to enable appear at 0 s if the option is set, otherwise at 1
    // s, just after the others are switched off.
    if (m_instantlyAppearDisableObjects) TurnObjList(m_enableObjects, true);
    co_await Seconds(m_delay);
    TurnObjList(m_disableObjects, false);
    if (!m_instantlyAppearDisableObjects) TurnObjList(m_enableObjects, true);
}

}  // namespace Orv
