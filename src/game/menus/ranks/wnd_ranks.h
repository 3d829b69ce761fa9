#pragma once

#include "game/contracts/profile/ranks.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

/// The ladder of all ranks, with the progress and the rewards of the selected one. It is set up with the rank to start on.
class WndRanks final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override { m_current = param.Int() - 1; }
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void AddRank(int index);
    void ShowRank(const RankInfo& rank);
    void ScrollTo(const KelController& item);

    Handle<BKController> m_grid;
    Handle<RectTransform> m_content;
    Handle<ScrollView> m_scroll;
    Handle<BKController> m_parameters;
    std::shared_ptr<Template> m_linePrefab;
    float m_firstLineY = 0;  ///< Canvas units.
    int m_current = kNone;   ///< An index into the ranks.
    RanksInfo m_info;
    List m_lines;
};

}  // namespace Orv
