#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// The shade between the scene and a page. It lifts while something is previewed.
class WndBackground final : public BKController {
public:
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override;
};

}  // namespace Orv
