#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/effects/effect_positioner.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Orv {

/// Plays an animation and an effect when it is switched on, once or every so often while it stays on.
class AnimationEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The animation after its offset, and the effect after its own. Both run to their end even if this is switched off.
    void Action();

private:
    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_repeating.Stop(); }
    Routine Repeat();

    Handle<Animator> m_anim;
    std::string m_animationLayer;  ///< Of the animator, and the state that is played.
    std::string m_animationState;
    EffectPositioner m_effect;
    float m_effectOffset = 0;     ///< Seconds.
    float m_animationOffset = 0;  ///< Seconds.
    bool m_repeat = false;
    float m_period = 1;  ///< Seconds.
    RoutineHandle m_repeating;
};

}  // namespace Orv
