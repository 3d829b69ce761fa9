#pragma once

#include "game/contracts/profile/ranks.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Announces a promotion and its rewards, which the profile claims once this window has closed.
class WndRankUp final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Setup(const KelParams& param) override;

private:
    void Init() override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddReward(const CurrencyValue& reward);

    std::vector<int> m_spritesIDs;  ///< The units of which one is pictured.
    Handle<SceneObject> m_rewardsParent;
    std::optional<RankUp> m_content;
};

}  // namespace Orv
