/*
 * Fills the widgets of one bonus-calendar card from the day in its set-up event, with separate
 * marks for the current day and for a completed one.
 */
#include "game/hangar/calendar/item_calendar.h"

#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

void ItemCalendar::OnSetup(const KelParams& param) {
    const auto* day = UnpackEvent<CalendarDaySetup>(param).day;
    // Without a day the widgets keep whatever they showed before.
    if (!day) return;
    SetWidget("Text", fmt::format("{} {}", m_localization->Localize("UI_Day"), day->ID()));
    SetWidget("Icon", day->Sprite());
    SetWidget("AwardValue", KelTools::CurrencyFormat(day->Currency().Amount()));
    SetWidget("Description", day->Description());
    EnableWidget("Today", day->Current());
    EnableWidget("Past", day->Completed());
}

}  // namespace Orv
