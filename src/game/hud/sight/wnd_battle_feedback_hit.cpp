/*
 * Filters the hit events down to those on the own unit, writes the damage into its widget and then
 * plays the animation that presents it.
 */
#include "game/hud/sight/wnd_battle_feedback_hit.h"

#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void WndBattleFeedbackHit::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::Hit) return;
    const UnitHitMessage hit = UnpackEvent<UnitHitMessage>(param);
    // The same event also reports hits on other units, which must not show here.
    if (!OwnUnitIn(hit.Unit())) return;
    Log::Warning("WndBattleFeedbackHit -> Hit; DamageHP: {}", hit.damage);
    SetWidget("DamageHP", hit.damage);
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

}  // namespace Orv
