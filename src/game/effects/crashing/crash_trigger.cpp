/*
 * Passes a touch or a shot on to every listed crashable, which itself ignores repeats. An empty
 * reference is logged and skipped, so the others still break.
 */
#include "game/effects/crashing/crash_trigger.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/effects/crashing/crashable_object.h"

namespace Orv {

void CrashTriggerBase::Describe(Fields& fields) {
    fields.Required("crashableObjects", m_crashableObjects);
}

void CrashTriggerBase::CallCrash(Collider* cause) {
    for (const auto& crashable : m_crashableObjects) {
        if (crashable) {
            crashable->Crash(cause);
        } else {
            Log::Warning("Missed reference! CrashableObjectBase not found.");
        }
    }
}

void CrashTriggerCollision::OnCollisionEntered(const Collision&) {
    // The cause is this object's own collider, whereas OnTriggerEntered hands over the other one.
    CallCrash(GetComponent<Collider>());
}

}  // namespace Orv
