#include "game/hud/teams/wnd_top_indicator.h"

#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

void WndTopIndicator::OnChildMouseDown(const KelViewEventArgs& e) {
    constexpr int kPlayersButton = 100;
    if (e.Item() == KelItem::Button && e.Index() == kPlayersButton) KelGUI::Event(KelEvent::Button, {ButtonKey::Tab});
}

}  // namespace Orv
