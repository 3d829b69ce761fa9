#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class DropDown;
}

namespace Orv {

class IRewardChain;
class IUI;

/// The calendar's page of the daily reward chain: the chain's days, and today's reward for a chosen soldier, taken at once,
/// after a video for more, or as a VIP.
class PanelRewardChain final : public BKController {
public:
    /// The view indexes of the buttons.
    enum Button { kTake = 1, kVideo = 2, kVip = 3 };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// The soldier chosen in the list; 0 when there is none.
    int ChosenUnit() const;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void Refresh();
    void FillUnits();

    IRewardChain* m_chain = nullptr;
    IUI* m_ui = nullptr;
    Handle<SceneObject> m_days;
    Handle<DropDown> m_units;
    Handle<BKController> m_btnTake;
    Handle<BKController> m_btnVideo;
    Handle<BKController> m_btnVip;
    std::vector<int> m_unitIds;                  ///< By option of the list.
    std::vector<Handle<KelController>> m_cards;  ///< By day.
};

}  // namespace Orv
