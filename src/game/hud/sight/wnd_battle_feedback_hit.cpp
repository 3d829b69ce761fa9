#include "game/hud/sight/wnd_battle_feedback_hit.h"

namespace Orv {

void WndBattleFeedbackHit::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::Hit || !OwnUnitIn(param)) return;
    Log::Warning("WndBattleFeedbackHit -> Hit; DamageHP: {}", param.Int());
    SetWidget("DamageHP", param.Int());
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

}  // namespace Orv
