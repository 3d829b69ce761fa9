/*
 * Turns named animation clip events into calls on a handler. The bridge subscribes to the animator
 * when it is created, and `Forward` then picks the method by name, passing the look mode along. A
 * name that matches nothing is ignored.
 */
#include "game/combat/animation_event_bridge.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace Orv {

namespace {

using Handler = IAnimationEventHandler;

// These handlers share one signature; `PlayJumpSound` also takes the event's argument and is
// therefore called separately.
constexpr std::pair<std::string_view, void (Handler::*)(ModelLookModeType)> kPlainEvents[] = {
    {"ThrowConsumable", &Handler::ThrowConsumable}, {"TakeMagazineInHand", &Handler::TakeMagazineInHand},
    {"ReturnMagazine", &Handler::ReturnMagazine},   {"HideMagazine", &Handler::HideMagazine},
    {"ShowMagazine", &Handler::ShowMagazine},       {"PlayStepSound", &Handler::PlayStepSound},
};

}  // namespace

void AnimationEventBridge::Describe(Fields& fields) {
    fields.Optional("eventHandler", m_eventHandler);
    fields.Optional("lookMode", m_lookMode);
}

void AnimationEventBridge::OnCreated() {
    if (auto* animator = GetComponent<Animator>()) {
        animator->clipEvent.Subscribe(*this, [this](const AnimationClip::Event& event) { Forward(event.name, event.argument); });
    }
}

void AnimationEventBridge::Forward(std::string_view event, int argument) {
    // Looked up when an event arrives, and again at the next one for as long as none is found.
    if (!m_eventHandler) m_eventHandler = Owner().GetComponentInParent<Handler>();
    if (!m_eventHandler) return;
    if (event == "PlayJumpSound") return m_eventHandler->PlayJumpSound(argument, m_lookMode);
    for (const auto& [name, handle] : kPlainEvents) {
        if (name == event) std::invoke(handle, *m_eventHandler, m_lookMode);
    }
}

}  // namespace Orv
