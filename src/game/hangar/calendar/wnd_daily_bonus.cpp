/*
 * Shows a row of day cards and brings the current one into view. OnSetup receives the awards and
 * builds the cards, remembering the current day's; the scroll and the focus wait until the
 * window's own opening animation has ended. A click on a button leads back through the page
 * manager.
 */
#include "game/hangar/calendar/wnd_daily_bonus.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/hangar/calendar/item_daily_bonus.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/widgets/scroll_to_card.h"

namespace Orv {

void WndDailyBonus::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("sRect", m_sRect);
}

void WndDailyBonus::OnSetup(const KelParams& param) {
    const auto* awards = UnpackEvent<DailyBonusSetup>(param).awards;
    // With no awards there are no cards and m_today stays empty, so the later handler has nothing
    // to scroll to.
    if (!awards) return;
    if (m_pages->WindowExists(KelWindow::PanelTop))
        m_pages->SetWindowSiblingIndex(View().window, m_pages->GetWindowSiblingIndex(KelWindow::PanelTop));

    for (int index = 0; const auto& day : awards->Days()) {
        auto& card = dynamic_cast<ItemDailyBonus&>(AddItem(KelItem::DailyBonus, m_sRect->Content().Owner(), index++, {day}));
        // A card picked by joystick may lie outside the visible part of the row, so selecting it
        // scrolls to it.
        card.Button().OnJoySelect.Subscribe(card, [this, &card](BKController&) { ScrollToCard(*m_sRect, card.View().Rect()); });
        if (day->Current()) m_today = &card;
    }
}

void WndDailyBonus::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Other controllers' animations are filtered out, so that the scroll runs for this window's
    // opening alone.
    if (&controller != this || e != KelAnimationEvent::Open || !m_today) return;
    ScrollToCard(*m_sRect, m_today->View().Rect());
    // The cards came after the window had counted its controls, and today's Collect is what Enter takes.
    if (m_today->Button().focusFirst) m_today->Button().TakeFocus();
}

void WndDailyBonus::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button) m_pages->NavigateBack();
}

}  // namespace Orv
