#pragma once

#include "game/contracts/economy/i_bank.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/menus/bank/shop_menu_entry.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
}

namespace Orv {

/// The shop: a menu of categories, a row of product cards, and an info panel with its own buy button for VIP time. A kit card
/// opens the kit window. It is set up with the category to show and the id of a product whose card it presses.
class WndShop final : public BKController {
public:
    static constexpr int kInfoBuy = 6;
    static constexpr int kInfoClose = 11;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnStart() override;
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void BuildMenu();
    PurchasableItems GetTabList(DonationType type) const;
    void UpdateItems();
    void OnMenuPress(int index);
    void ShopItemClick(const KelController& card, int index);
    void ShowInfo(const PurchasableItem& product);
    void CloseInfo();
    void OnInfoButton(int index);

    std::vector<DonationType> m_types;
    std::vector<DonationType> m_typesGolden;
    Handle<SceneObject> m_menuParent;
    Handle<SceneObject> m_mainParent;
    Handle<BKController> m_panelMain;
    Handle<BKController> m_panelInfo;
    Handle<BKController> m_panelInfoButton;
    Handle<SceneObject> m_linesParent;
    std::shared_ptr<Template> m_linePrefab;
    Handle<ScrollView> m_scrollRect;
    IBank* m_bank = nullptr;

    int m_currentTab = 0;  ///< Into `m_types`.
    PurchasableItems m_list;
    List m_menu;
    List m_items;
    List m_lines;
    int m_currentItem = kNone;    ///< Into `m_list`.
    std::string m_infoProductID;  ///< Of the product that the info panel shows; its buy button buys that one.
    std::string m_currentItemID;  ///< A product whose card is pressed as soon as it has opened.
    bool m_firstClick = true;
};

/// An entry of the shop's menu: one category, perhaps drawn golden.
class ItemShopMenu final : public BKController {
public:
    DonationType Type() const { return m_type; }
    bool IsGolden() const { return m_isGolden; }
    void SetGolden(bool isGolden);

private:
    void OnSetup(const KelParams& param) override;
    void OnViewSelect(const KelViewEventArgs& e) override;
    void OnViewDeselect() override;

    DonationType m_type = DonationType::Actions;
    bool m_isGolden = false;
};

}  // namespace Orv
