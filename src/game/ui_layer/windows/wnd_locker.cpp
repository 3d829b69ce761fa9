#include "game/ui_layer/windows/wnd_locker.h"

#include "game/contracts/ui_layer/page.h"

namespace Orv {
namespace {

constexpr float kHandOverSeconds = 0.3f;

}  // namespace

void WndLocker::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::Page && param.Get<BKPage>() == BKPage::BattleLoader) {
        View().SetAnimationDelay(KelAnimationEvent::Close, kHandOverSeconds);
    }
}

}  // namespace Orv
