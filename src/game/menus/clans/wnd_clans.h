#pragma once

#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clans.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class PanelTabs;

/// The tabs of the clan window, in their order on the strip.
ENUM(ClansTab, Tournament, Common, Coffers, Research, Fees);

/// What the clans window is set up with: the clans' list.
struct WndClansSetup {
    std::shared_ptr<Clans> clans;
};

/// The clan screen of a member: the league and the two remaining times above, a tab strip and one panel for each tab. Each
/// opening starts on the tournament; a tab's help box replays its coaching.
class WndClans final : public BKController {
public:
    static constexpr int kBackButton = 100;
    static constexpr int kCoffersTutorialId = 205;
    static constexpr int kResearchTutorialId = 210;

    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void ChangeTab(int index);
    void UpdateUI();

    int CurrentTab() const { return m_currentTab; }
    /// The panel of each tab, in the order of `ClansTab`; a tab whose panel is not placed is shown disabled.
    const std::vector<Handle<BKController>>& Panels() const { return m_panels; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<PanelTabs> m_title;
    Handle<BKController> m_top;
    Handle<BKController> m_panelTournament;
    Handle<BKController> m_panelCommon;
    Handle<BKController> m_panelCoffers;
    Handle<BKController> m_panelResearch;
    Handle<BKController> m_panelFees;
    Handle<BKController> m_currentPanel;
    std::vector<Handle<BKController>> m_panels;
    std::shared_ptr<Clans> m_ct;
    std::shared_ptr<Clan> m_clan;
    int m_currentTab = 0;
    bool m_awaitsStartClick = false;  ///< The strip is still to click the tab that opening the window has shown.
};

}  // namespace Orv
