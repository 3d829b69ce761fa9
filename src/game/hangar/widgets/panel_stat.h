#pragma once

#include <memory>

#include "game/profile/personal_statistics.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// What a statistics card is set up with.
struct PanelStatSetup {
    std::shared_ptr<PersonalStatistics> statistics;
};

/// A player's statistics card inside another window; its rank leads to the ladder of ranks.
class PanelStat final : public BKController {
public:
    ENUM(TopItems, WinRate, Battles, AvDamage, AvExp);
    ENUM(Lines, Hits, Damage, Accuracy, Shots, Frags, Deaths);

    void Describe(Fields& fields) override;

    const std::shared_ptr<PersonalStatistics>& Content() const { return m_content; }

private:
    void OnSetup(const KelParams& param) override { m_content = UnpackEvent<PanelStatSetup>(param).statistics; }
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewClose() override;

    Handle<BKController> m_panelC;
    Handle<BKController> m_panelTop;
    Handle<BKController> m_bar;
    std::vector<int> m_cPositions;
    std::vector<int> m_topPositions;
    std::shared_ptr<PersonalStatistics> m_content;
};

}  // namespace Orv
