/*
 * Fills one row of the account from the setup packed into its event: four amounts with icons, then
 * the dimming of the half that does not apply.
 */
#include "game/hud/results/item_battle_result_credits.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void ItemBattleResultCredits::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("groupNormal", m_groupNormal);
    fields.Required("groupVip", m_groupVip);
}

void ItemBattleResultCredits::OnSetup(const KelParams& param) {
    const auto line = UnpackEvent<BattleResultCreditsSetup>(param);
    SetWidget("Name", line.label);
    // The order of this list fixes the widget numbers: silver is Value1, vipGold is Value4. The
    // counter rises while the value's name is built, so the icon's name must be built after it to
    // get the same number. The second call on the value's widget sets its colour, blue for amounts
    // below zero.
    for (int column = 0; const CurrencyValue& value : {line.silver, line.gold, line.vipSilver, line.vipGold}) {
        const std::string text = fmt::format("Value{}", ++column);
        SetWidget(fmt::format("Icon{}", column), m_tools->GetPriceIcon(value.Type()));
        SetWidget(text, m_tools->CurrencyFormat(value.Amount()));
        SetWidget(text, value.Amount() < 0 ? ui->Colors().blue : ui->Colors().white);
    }
    const bool isVip = line.isVip;
    m_groupNormal->SetAlpha(isVip ? kDimmed : 1);
    m_groupVip->SetAlpha(isVip ? 1 : kDimmed);
}

}  // namespace Orv
