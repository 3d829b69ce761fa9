#pragma once

#include <string>

#include "game/contracts/profile/money.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// What a line of a battle's account is set up with: its label, whether the player has VIP, and the silver and gold that the
/// line comes to without VIP and with it.
struct BattleResultCreditsSetup {
    bool isVip = false;
    std::string label;
    CurrencyValue silver;
    CurrencyValue gold;
    CurrencyValue vipSilver;
    CurrencyValue vipGold;
};

/// One line of a battle's account, the half that does not apply to the player dimmed.
class ItemBattleResultCredits final : public BKController {
public:
    /// The alpha of the half that does not apply to the player.
    static constexpr float kDimmed = 0.5f;

    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;

    Handle<Engine::CanvasGroup> m_groupNormal;
    Handle<Engine::CanvasGroup> m_groupVip;
};

}  // namespace Orv
