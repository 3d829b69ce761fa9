#pragma once

#include "game/contracts/hangar/start_up_setups.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

class DailyAwards;
class ItemDailyBonus;

/// Greets the player with the day's bonus. Closing it is what claims the bonus.
class WndDailyBonus final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<ScrollView> m_sRect;
    Handle<ItemDailyBonus> m_today;
};

}  // namespace Orv
