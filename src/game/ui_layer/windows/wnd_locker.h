#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Takes all clicks, above every other window but the message box, which stays open to be answered.
class WndLocker final : public BKController {
public:
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    // A box shown before the lock came must still be answered, or a box that waits behind it, such as the question of the
    // purchase that locked the screen, would never show.
    void Init() override { BringToFrontBelowMessageBox(); }
    void OnWindowOpened(KelWindow) override { BringToFrontBelowMessageBox(); }
};

}  // namespace Orv
