#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class DailyBonus;

/// What a day of the bonus calendar is set up with.
struct CalendarDaySetup {
    DailyBonus* day = nullptr;
};

/// One day of the bonus calendar, only to be looked at.
class ItemCalendar final : public BKController {
private:
    void OnSetup(const KelParams& param) override;
};

}  // namespace Orv
