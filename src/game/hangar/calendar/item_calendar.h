#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// One day of the bonus calendar, only to be looked at.
class ItemCalendar final : public BKController {
private:
    void OnSetup(const KelParams& param) override;
};

}  // namespace Orv
