/*
 * Listens to the unit on its own object and, when a hit leaves the health at or below a threshold,
 * asks that unit to play its engine smoke. The request goes out as a message, so whatever
 * subscribes to the unit's effects does the playing.
 */
#include "game/effects/unit/effects_controller.h"

#include "engine/assets/fields.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/unit_hit_message.h"

namespace Orv {

void EffectsController::Describe(Fields& fields) {
    fields.Optional("smokeByLowHealthTreshold", m_smokeByLowHealthTreshold);
}

void EffectsController::OnFirstFrame() {
    m_unitBehavior = GetComponent<IUnitBehaviour>();
    if (m_unitBehavior) m_unitBehavior->AddSubscriber(*this);
}

void EffectsController::Reaction(Message message, const Parameters& parameters) {
    // Both senders of a hit, the soldier and the vehicle, give the unit's health after it.
    if (message == Message::Hit) SetDamageEffects(Unpack<UnitHitMessage>(parameters).health);
}

void EffectsController::SetDamageEffects(const Clamper& hitPoints) {
    // The flag is never reset here, so the smoke is requested once and later healing does not stop
    // it.
    if (!m_unitBehavior || m_unitBehavior->IsDead() || m_smokeIsActive) return;
    // With the default 0.4, a share of 0.39 starts the smoke and 0.41 does not.
    m_smokeIsActive = hitPoints.Percent() <= m_smokeByLowHealthTreshold;
    if (m_smokeIsActive)
        m_unitBehavior->SendMessageToFX(
            Message::EffectRequest,
            EffectRequest{.target = EffectTarget::EngineSmoke, .play = true, .setsParent = true}.ToParameters());
}

}  // namespace Orv
