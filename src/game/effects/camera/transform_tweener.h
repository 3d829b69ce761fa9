#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A short shake of an object's position, which dies down.
class TransformTweener {
public:
    void Describe(Fields& fields);
    /// Does nothing during a shake.
    void Play(Component& host, SceneObject& target);

private:
    float m_force = 0.3f;  ///< Metres of the largest shake.
    float m_timer = 0.1f;  ///< Seconds.
    RoutineHandle m_shake;
};

}  // namespace Orv
