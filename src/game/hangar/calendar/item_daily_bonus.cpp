/*
 * Fills the card of a claimable bonus day and sets its button by the day's state, so that it can
 * be pressed only while the day is current.
 */
#include "game/hangar/calendar/item_daily_bonus.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

void ItemDailyBonus::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button", m_button);
}

void ItemDailyBonus::OnSetup(const KelParams& param) {
    const auto* day = UnpackEvent<DailyBonusDaySetup>(param).day;
    if (!day) return;
    SetWidget("Title", fmt::format("{} {}", m_localization->Localize("UI_Day"), day->ID()));
    SetWidget("Image", day->Sprite());
    SetWidget("Description", day->Description());
    SetWidget("AwardValue", KelTools::CurrencyFormat(day->Currency().Amount()));
    // The sprite's name is built from the currency's enum name, so renaming an enum value means
    // renaming its icon too.
    SetWidget("AwardIcon", LoadSprite("Icon_" + EnumName(day->Currency().Type())));

    using enum KelAnimationEvent;
    m_button->View().EnableIf(day->Current());
    // Only the day that can be taken is where the keys' focus starts.
    m_button->focusFirst = m_button->focusFirst && day->Current();
    // Completed is tested before current, so a day that is both plays the animation of a past one.
    m_button->View().PlayAnimation(day->Completed() ? Custom1 : day->Current() ? Custom3 : Custom2);
}

}  // namespace Orv
