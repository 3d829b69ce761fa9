#pragma once

#include "engine/scene/component.h"
#include "game/foundation/bus/sender.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IRoutineManager;

/// Switches other objects a while after the scenery on its object has announced its crash.
class CrashableObjectDelayed final : public Component, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "[CrashableObjectBase] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    Routine EnableRoutine();

    float m_delay = 1;                             ///< Seconds.
    bool m_instantlyAppearDisableObjects = false;  ///< The objects to switch on do not wait.
    std::vector<Handle<SceneObject>> m_disableObjects;
    std::vector<Handle<SceneObject>> m_enableObjects;
    IRoutineManager* m_routineManager = nullptr;
    bool m_hasFired = false;
};

}  // namespace Orv
