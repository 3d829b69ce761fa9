#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Takes all clicks, above every other window but the message box, which stays open to be answered.
class WndLocker final : public BKController {
public:
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override { ComeToFront(); }
    void OnWindowOpened(KelWindow) override { ComeToFront(); }
    void ComeToFront();
};

}  // namespace Orv
