#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Takes all clicks, above every other window.
class WndLocker final : public BKController {
public:
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override { BringToFront(); }
    void OnWindowOpened(KelWindow) override { BringToFront(); }
};

}  // namespace Orv
