#pragma once

#include "game/contracts/economy/i_bank.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
class World;
}  // namespace Engine

namespace Orv {

class PanelTabs;

/// The bank: a tab for each kind of product that it has, a row of cards, an info panel beside the row for VIP time, the
/// player's VIP time and, on the offers' tab, the countdown of the sale. It is set up with the tab to show.
class WndDonation final : public BKController {
public:
    static constexpr int kInfoClose = 100;
    static constexpr float kCardStep = 580;      ///< Canvas units; a card and the gap after it.
    static constexpr float kInfoSeconds = 0.2f;  ///< Canvas units.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    DonationType CurrentTab() const { return m_currentTab; }
    const std::vector<DonationType>& Types() const { return m_types; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    PurchasableItems GetTabList(DonationType type) const;
    bool HasTab(DonationType type) const { return std::ranges::count(m_types, type) > 0; }
    int TabIndex(DonationType type) const;
    void ChangeTab(DonationType tab, bool force);
    void UpdateItems();
    void LayOutRow();
    void PressCard(int index);
    void OpenInfo(const PurchasableItem& product);
    void CloseInfo(bool animated);
    void TweenRowWidth(float share);
    void ClampScroll();
    KelView* ActionsView();

    Handle<PanelTabs> m_title;
    Handle<BKController> m_content;
    Handle<RectTransform> m_grid;
    Handle<ScrollView> m_scrollRect;
    Handle<RectTransform> m_scrollRT;
    Handle<BKController> m_parameters;
    std::shared_ptr<Template> m_linePrefab;
    IBank* m_bank = nullptr;
    Engine::World* m_world = nullptr;

    std::vector<DonationType> m_types;
    DonationType m_currentTab = DonationType::Actions;
    PurchasableItems m_list;
    List m_items;
    List m_lines;
    int m_currentIndex = kNone;
    float m_sizeCoeff = 1;  ///< A factor on the rows' width, for the space the info panel leaves.
    bool m_first = true;
    bool m_setFFSModeOnUpdate = false;
    Handle<KelView> m_actionsView;
};

}  // namespace Orv
