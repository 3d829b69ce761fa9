/*
 * Turns a press of the child button with index 100 into a Button event carrying the Tab key, and
 * hands it to the page manager.
 */
#include "game/hud/teams/wnd_top_indicator.h"

#include "game/contracts/ui_layer/control_messages.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

void WndTopIndicator::OnChildMouseDown(const KelViewEventArgs& e) {
    constexpr int kPlayersButton = 100;
    if (e.Item() == KelItem::Button && e.Index() == kPlayersButton)
        m_pages->Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::Tab}));
}

}  // namespace Orv
