#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
}

namespace Orv {

class ICollidersContainer;

/// A call-out of the tutorial map: when the player drives into it, or looks at it through a caster, it shows some scenery and
/// hides other, and a moment later shows and hides one more object each.
class Tutor_WOW final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Acts only for the kind of call that it is made for.
    void Activate(bool isRayCast);
    static void ObjectWork(const std::vector<Handle<SceneObject>>& objects, bool value);

private:
    void OnTriggerEntered(Collider& other) override;
    Routine TimedPart();

    std::vector<Handle<SceneObject>> m_act;
    std::vector<Handle<SceneObject>> m_deact;
    Handle<SceneObject> m_timeAct;
    Handle<SceneObject> m_timeDeact;
    float m_sec = 0;  ///< Seconds before the timed part.
    bool m_forCast = false;
    bool m_byLayerPlayer = true;
    ICollidersContainer* m_colliders = nullptr;
};

/// Looks ahead from its place twice a second in the tutorial battle, and sets off the call-out that it sees.
class TutorWOWCaster final : public Component {
public:
    static constexpr float kInterval = 0.5f;  ///< Seconds.
    static constexpr float kReach = 1000;     ///< Metres.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnFirstFrame() override;
    Routine Cast();

    Physics* m_physics = nullptr;
    LayerMask m_mask = LayerMask::All();
};

}  // namespace Orv
