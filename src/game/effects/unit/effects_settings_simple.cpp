/*
 * Keeps a list of effects and plays or stops them when the unit on the same object passes on an
 * effect request. Without a unit it subscribes to nothing, and Reaction has to be called directly.
 */
#include "game/effects/unit/effects_settings_simple.h"

#include "engine/assets/fields.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void EffectsSettingsSimple::Describe(Fields& fields) {
    fields.Optional("effects", m_effects);
}

void EffectsSettingsSimple::OnFirstFrame() {
    if (auto* unit = GetComponent<IUnitBehaviour>()) unit->AddSubscriber(*this);
}

void EffectsSettingsSimple::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::EffectRequest) return;
    const auto request = EffectRequest::FromParameters(parameters);
    for (EffectPositioner& positioner : m_effects) {
        // No break follows a match, so all entries with the requested role react.
        if (positioner.effect.target != request.target) continue;
        positioner.CheckPoints(Owner());
        positioner.Play(request.setsParent, request.play);
    }
}

EffectPositioner& EffectsSettingsSimple::AddElem(std::string name) {
    // The returned reference holds only until the list next grows or loses an entry before it.
    EffectPositioner& positioner = m_effects.emplace_back();
    positioner.name = std::move(name);
    positioner.points = {Owner()};
    return positioner;
}

void EffectsSettingsSimple::RemoveElem(int index) {
    // An index out of range is ignored.
    if (index >= 0 && index < std::ssize(m_effects)) m_effects.erase(m_effects.begin() + index);
}

}  // namespace Orv
