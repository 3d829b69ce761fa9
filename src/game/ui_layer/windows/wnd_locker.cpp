#include "game/ui_layer/windows/wnd_locker.h"

#include "game/contracts/messages/page_message.h"
#include "game/contracts/ui_layer/page.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kHandOverSeconds = 0.3f;

}  // namespace

void WndLocker::ComeToFront() {
    BringToFront();
    // A box shown before the lock came must still be answered, or a box that waits behind it, such as the question of the
    // purchase that locked the screen, would never show.
    if (!m_pages->WindowExists(KelWindow::MessageBox)) return;
    if (auto* box = dynamic_cast<BKController*>(m_pages->GetWindowController(KelWindow::MessageBox))) box->BringToFront();
}

void WndLocker::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::Page && UnpackEvent<PageMessage>(param).page == BKPage::BattleLoader) {
        View().SetAnimationDelay(KelAnimationEvent::Close, kHandOverSeconds);
    }
}

}  // namespace Orv
