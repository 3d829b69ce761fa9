#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// A part of the strip at the top of the battle's screen. Its button stands in for the Tab key.
class WndTopIndicator : public BKController {
protected:
    void OnChildMouseDown(const KelViewEventArgs& e) override;
};

}  // namespace Orv
