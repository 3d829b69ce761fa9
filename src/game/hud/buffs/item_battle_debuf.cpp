/*
 * Counts one buff down in whole seconds and shows the elapsed share as the fill of an image. Setup
 * stores the time and the pictures, and a single routine does the counting, started by setup if
 * the item is already switched on and otherwise by switching it on.
 */
#include "game/hud/buffs/item_battle_debuf.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void ItemBattleDebuf::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("progressImage", m_progressImage);
    fields.Required("shine", m_shine);
}

void ItemBattleDebuf::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<DebuffItemSetup>(param);
    const IUIBuff& buff = *setup.buff;
    // A time of 7.9 seconds counts as 7. A routine already running reads the new value on its next
    // pass, so a renewed buff needs no restart.
    m_progress = Clamper(std::trunc(buff.Time()));
    if (!m_lifeTime && IsSwitchedOn()) m_lifeTime = Start(LifeTime());
    if (setup.onlyResetsTime) return;

    SetWidget("Image", LoadSprite(buff.NameIcon()));
    SetWidget("Background", LoadSprite(buff.IsNegative() ? "DeBuffRed" : "DeBuffBlue"));
    m_shine->SetActive(buff.IsNegative());
    if (buff.IsNegative()) View().PlayAnimation(KelAnimationEvent::Custom1);
}

void ItemBattleDebuf::OnSwitchedOn() {
    BKController::OnSwitchedOn();
    if (!m_lifeTime) m_lifeTime = Start(LifeTime());
}

Routine ItemBattleDebuf::LifeTime() {
    while (!m_progress.Minimum()) {
        m_progressImage->SetFillAmount(1 - m_progress.Percent());
        co_await Seconds(1);
        m_progress -= 1;
    }
}

}  // namespace Orv
