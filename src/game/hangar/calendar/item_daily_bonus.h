#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class DailyBonus;

/// What a day of the bonus calendar that can be claimed is set up with.
struct DailyBonusDaySetup {
    DailyBonus* day = nullptr;
};

/// One day of the bonus calendar, whose button can be pressed on that day.
class ItemDailyBonus final : public BKController {
public:
    void Describe(Fields& fields) override;

    BKController& Button() const { return *m_button; }

private:
    void OnSetup(const KelParams& param) override;

    Handle<BKController> m_button;  ///< Its Custom1 shows a day that is past, Custom3 today and Custom2 one to come.
};

}  // namespace Orv
