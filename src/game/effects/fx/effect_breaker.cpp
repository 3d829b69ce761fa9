/*
 * Draws afresh at each switching-on and touches the listed objects only when the outcome differs
 * from the one remembered.
 */
#include "game/effects/fx/effect_breaker.h"

#include "engine/assets/fields.h"

namespace Orv {

void EffectBreaker::Describe(Fields& fields) {
    fields.Optional("disabledObjects", m_disabledObjects);
    fields.Optional("effectChance", m_effectChance);
    fields.Optional("isEffectActive", m_isEffectActive);
}

void EffectBreaker::OnSwitchedOn() {
    // The comparison is strict and the range ends below 1, so a chance of 0 never shows and 1
    // always does.
    const bool shouldShow = m_random.Range(0.0f, 0.99999994f) < m_effectChance;
    if (shouldShow == m_isEffectActive) return;
    m_isEffectActive = shouldShow;
    for (const auto& object : m_disabledObjects) {
        if (object) object->SetActive(shouldShow);
    }
}

}  // namespace Orv
