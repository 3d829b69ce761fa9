/*
 * Plays an animator state and a positioned effect, each after its own delay, when the component is
 * switched on. With repeat set, a routine does so after each period instead, until the component
 * is switched off.
 */
#include "game/effects/progress/animation_effect.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

namespace Orv {
void AnimationEffect::Describe(Fields& fields) {
    fields.Optional("anim", m_anim);
    fields.Optional("animationLayer", m_animationLayer);
    fields.Optional("animationState", m_animationState);
    fields.Required("effect", m_effect);
    fields.Optional("effectOffset", m_effectOffset);
    fields.Optional("animationOffset", m_animationOffset);
    fields.Optional("repeat", m_repeat);
    fields.Optional("period", m_period);
}

void AnimationEffect::OnCreated() {
    m_effect.CheckPoints(Owner());
    if (!m_anim) m_anim = Owner().GetComponent<Animator>();
}

void AnimationEffect::OnSwitchedOn() {
    if (m_repeat) {
        m_repeating = Start(Repeat());
    } else {
        Action();
    }
}

Routine AnimationEffect::Repeat() {
    while (true) {
        // Waits first, so a repeating effect plays for the first time one period after switching
        // on.
        co_await Seconds(m_period);
        Action();
    }
}

void AnimationEffect::Action() {
    if (m_anim && !m_animationState.empty()) {
        // Runs on the owner rather than on this component, and copies what it needs, so it does
        // not touch this component when it fires.
        After(Owner(), m_animationOffset, [anim = m_anim, layer = m_animationLayer, state = m_animationState] {
            if (anim) anim->Play(layer, state);
        });
    }
    // m_effect belongs to this component, so the handle checks that the component still exists
    // before using it.
    After(Owner(), m_effectOffset, [this, self = Handle<AnimationEffect>(*this)] {
        if (self) m_effect.Play(false, true);
    });
}

}  // namespace Orv
