#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// One line of a battle's account. It is set up with two amounts without VIP, two with it, whether the player has VIP, and a
/// label.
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
