/*
 * Passes events on to the base controller and, when the page of the battle loader comes up, delays
 * its own Close animation by kHandOverSeconds, so the lock lingers during the change.
 */
#include "game/ui_layer/windows/wnd_locker.h"

#include "game/contracts/messages/page_message.h"
#include "game/contracts/ui_layer/page.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

constexpr float kHandOverSeconds = 0.3f;

}  // namespace

void WndLocker::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::Page && UnpackEvent<PageMessage>(param).page == BKPage::BattleLoader) {
        View().SetAnimationDelay(KelAnimationEvent::Close, kHandOverSeconds);
    }
}

}  // namespace Orv
