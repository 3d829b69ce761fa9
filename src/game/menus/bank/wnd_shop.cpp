/*
 * Runs the shop page: a menu of product categories, a row of cards for the chosen one and an info
 * panel that can start a purchase. BuildMenu trims m_types to what can be offered and makes one
 * menu entry per type, so a menu index, a position in m_types and m_currentTab all mean the same
 * thing. Choosing an entry rebuilds m_list and the cards in step, which lets a clicked card be
 * looked up by its index. Purchases leave as a page event with the product's string ID, and bank
 * events bring the row up to date.
 */
#include "game/menus/bank/wnd_shop.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/menus/bank/price_label.h"
#include "game/menus/bank/product_card.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_layout.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/widgets/scroll_to_card.h"

namespace Orv {
namespace {

std::string MenuKey(DonationType type) {
    // The key is built from the enumerator's name, so renaming a DonationType also changes the
    // text that is looked up. ItemShopMenu appends a suffix to the same key for its description.
    return "UI_ShopMenu_" + EnumName(type);
}

/// Largest first; equal ones keep the bank's order.
void SortBy(PurchasableItems& items, const std::function<double(const PurchasableItem&)>& key) {
    // The key function receives the product itself, so the list must hold no null pointers.
    std::ranges::stable_sort(items, std::greater{}, [&](const auto& item) { return key(*item); });
}

}  // namespace

void WndShop::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("types", m_types);
    fields.Optional("typesGolden", m_typesGolden);
    fields.Required("menuParent", m_menuParent);
    fields.Required("mainParent", m_mainParent);
    fields.Required("panelMain", m_panelMain);
    fields.Required("panelInfo", m_panelInfo);
    fields.Required("panelInfoButton", m_panelInfoButton);
    fields.Required("linesParent", m_linesParent);
    fields.Required("linePrefab", m_linePrefab);
    fields.Required("scrollRect", m_scrollRect);
}

void WndShop::Inject(Container& services) {
    BKController::Inject(services);
    m_bank = &services.Get<IBank>();
}

void WndShop::OnStart() {
    BuildMenu();
}

void WndShop::BuildMenu() {
    using enum DonationType;
    const BankItems sale = m_bank->SaleItems();
    if (sale.empty()) std::erase(m_types, Actions);
    const bool isWeaponOnSale =
        std::ranges::any_of(sale, [](const auto& item) { return item->IsActive() && item->Type() == Weapon; });
    // The weapon tab depends on the sale alone: without an active weapon offer it is removed,
    // whatever the bank's ordinary items hold.
    if (!isWeaponOnSale) std::erase(m_types, Weapon);

    // All labels are collected before the entries are made, because the shared font size below is
    // worked out from the whole set.
    std::vector<std::string> labels;
    labels.reserve(m_types.size());
    for (const DonationType type : m_types) labels.push_back(m_localization->Localize(MenuKey(type)));
    for (int i = 0; i < std::ssize(m_types); ++i) {
        auto& entry = AddChild(KelItem::ShopMenu, {m_menuParent}, fmt::format("ItemMenu_{}", i));
        // This index comes back in the click event and selects the tab in OnMenuPress.
        entry.View().index = i;
        entry.SetWidget("Text", labels[i]);
        // The entry marked as current clicks itself during its setup, which is how the first tab
        // gets opened.
        const ShopMenuEntry setup{
            .type = m_types[i], .isGolden = std::ranges::count(m_typesGolden, m_types[i]) > 0, .isCurrent = i == m_currentTab};
        entry.Setup(setup.ToParams());
        m_menu.emplace_back(entry);
    }
    if (m_menu.empty()) return;
    KelWidget* first = m_menu.front()->GetWidget("Text");
    if (!first || !first->TextComp()) return;
    // One size is computed for all labels against the first entry's text, so that the menu looks
    // even; the Premium entry keeps its own size.
    const int fontSize = KelTools::GetPreferredFontSize(*first->TextComp(), labels);
    for (int i = 0; i < std::ssize(m_menu); ++i) {
        KelWidget* text = m_menu[i]->GetWidget("Text");
        if (m_types[i] != Premium && text && text->TextComp()) text->TextComp()->SetFontSize(static_cast<float>(fontSize));
    }
}

void WndShop::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<BankPageRequest>(param);
    if (setup.donation) {
        const auto type = std::ranges::find(m_types, *setup.donation);
        // A category that the shop does not offer leaves the one shown.
        if (type != m_types.end()) {
            m_currentTab = static_cast<int>(type - m_types.begin());
            // Before BuildMenu has made the entries there is nothing to click, and just the tab
            // number is kept.
            if (m_currentTab < std::ssize(m_menu)) m_menu[m_currentTab]->View().Click(true);
        }
    }
    // Stored before the refresh, since UpdateItems compares each product with it.
    if (setup.itemId) m_currentItemID = std::move(*setup.itemId);
    if (IsSetup()) UpdateItems();
}

void WndShop::Init() {
    // Takes over the top panel's place among its siblings, if that panel exists.
    if (m_pages->WindowExists(KelWindow::PanelTop)) Owner().SetSiblingIndex(m_pages->GetWindowSiblingIndex(KelWindow::PanelTop));
}

PurchasableItems WndShop::GetTabList(DonationType type) const {
    using enum DonationType;
    PurchasableItems list;
    if (type == Actions) {
        for (const auto& item : m_bank->SaleItems()) {
            // Sale items that are not purchasable products cast to null and are left out, as are
            // inactive ones.
            auto product = std::dynamic_pointer_cast<PurchasableItem>(item);
            if (product && product->IsActive()) list.push_back(std::move(product));
        }
        return list;
    }
    std::ranges::copy_if(m_bank->Items(), std::back_inserter(list),
                         [type](const auto& item) { return item->type == type && item->IsActive(); });
    // Gold and silver go by the amount they give and VIP by its length, so 30 days come before 7.
    // Other categories keep the bank's order.
    if (type == Gold || type == Silver) SortBy(list, [](const auto& item) { return item.currencyContent.AmountDouble(); });
    if (type == Premium) SortBy(list, [](const auto& item) { return item.vipSeconds; });
    return list;
}

void WndShop::UpdateItems() {
    // The exchange leaves m_items empty before the old views are killed, so the new cards are
    // numbered from 0 again.
    for (const auto& card : std::exchange(m_items, {})) {
        if (card) card->View().Kill();
    }
    // If trimming has left no tab at this position, the list is empty rather than read out of
    // range.
    m_list = m_currentTab < std::ssize(m_types) ? GetTabList(m_types[m_currentTab]) : PurchasableItems{};
    m_list.empty() ? m_panelMain->View().ShowWidget("Title", true) : m_panelMain->View().HideWidget("Title", true);
    for (const auto& product : m_list) {
        // The card's index equals its product's position in m_list, and ShopItemClick relies on
        // that.
        auto& card = AddItem(KelItem::Shop, {m_mainParent}, static_cast<int>(m_items.size()),
                             PackEvent(ProductCardSetup{.product = product}));
        m_items.emplace_back(card);
        // Clicks the card of the product that the page was asked to open, which scrolls to it and
        // shows its details.
        if (!m_currentItemID.empty() && m_currentItemID == product->stringID) card.View().Click();
    }
}

void WndShop::OnChildClick(const KelViewEventArgs& e) {
    switch (e.Item()) {
    case KelItem::ShopMenu: return OnMenuPress(e.Index());
    case KelItem::Shop: return ShopItemClick(*e.controller, e.Index());
    case KelItem::Button:
        // The cards' own buttons come this way too, with their card's index.
        if (m_panelInfo->IsParentOf(*e.controller)) OnInfoButton(e.Index());
        return;
    default: return;
    }
}

void WndShop::OnMenuPress(int index) {
    CloseInfo();
    // Pressing the open tab again does nothing except on the first press, when the current tab is
    // chosen but its cards have not been built.
    if (index == m_currentTab && !m_firstClick) return;
    m_firstClick = false;
    m_currentTab = index;
    UpdateItems();
}

void WndShop::ShopItemClick(const KelController& card, int index) {
    using enum DonationType;
    if (index < 0 || index >= std::ssize(m_list)) return;
    ScrollToCard(*m_scrollRect, card.Rect());
    // The previous product's lines are removed before the checks below, so they also go when the
    // new product has no info.
    for (const auto& line : std::exchange(m_lines, {})) {
        if (line) line->View().Kill();
    }
    m_currentItem = index;
    const auto& product = m_list[index];
    if (!product->ContainsInfo()) return;
    if (product->type == Kit) {
        // A kit has a window of its own and does not use the info panel; if the kit page is not
        // offered, the click ends here.
        if (m_pages->IsOffered(BKPage::Kit)) KelGUI::Show(KelWindow::Kit, PackEvent(WndKitSetup{.kit = product}));
        return;
    }
    ShowInfo(*product);
}

void WndShop::ShowInfo(const PurchasableItem& product) {
    // The panel remembers the product by ID rather than by index, because a bank event can rebuild
    // m_list while the panel is open.
    m_infoProductID = product.stringID;
    m_panelInfo->View().Open();
    m_panelInfo->SetWidget("Title", product.InfoTitle());
    for (const std::string& entry : product.InfoDescription()) {
        KelController* line = AddChild(m_linePrefab, {m_linesParent});
        if (!line) continue;
        line->SetWidget("Text", m_localization->Localize(entry));
        m_lines.emplace_back(*line);
    }
    const PriceLabel price = PriceLabel::Of(*m_tools, product.price, product.priceString);
    KelView& button = m_panelInfoButton->View();
    button.SetWidget("ValueMain", price.text);
    // A price without an icon hides the icon widget, so that one from an earlier product does not
    // stay beside it.
    price.icon ? button.ShowWidget("ValueIcon", true) : button.HideWidget("ValueIcon", true);
    if (price.icon) button.SetWidget("ValueIcon", price.icon);
}

void WndShop::CloseInfo() {
    if (m_panelInfo->View().IsOpened()) m_panelInfo->View().Close();
}

void WndShop::OnInfoButton(int index) {
    if (index == kInfoClose) return CloseInfo();
    if (index != kInfoBuy) return;
    // The panel closes before the purchase is requested; m_infoProductID is left unchanged by
    // closing and can still be sent.
    CloseInfo();
    if (!m_infoProductID.empty()) m_pages->Event(KelEvent::BankBuyProductId, {m_infoProductID});
}

void WndShop::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::UnitBought:
    case KelEvent::BankItemsChanged: return UpdateItems();
    case KelEvent::DiscountExpired:
        // Leaves the page when the shortest remaining sale time is below 1; while it is 1 or more,
        // the page stays.
        if (ui && ui->SaleMinTime() < 1) m_pages->NavigateBack();
        return;
    default: return;
    }
}

// An entry of the menu.

void ItemShopMenu::OnSetup(const KelParams& param) {
    const ShopMenuEntry entry = ShopMenuEntry::FromParams(param);
    // Set before the click at the end, so that OnViewSelect already knows whether the entry is
    // golden.
    SetGolden(entry.isGolden);
    m_type = entry.type;
    // A description is optional: without a text for the key, the widget is hidden instead of
    // showing the key.
    if (const auto description = m_localization->TryLocalize(MenuKey(m_type) + "_Description")) {
        SetWidget("Description", *description);
    } else {
        View().HideWidget("Description", true);
    }
    if (entry.isCurrent) View().Click();
}

void ItemShopMenu::SetGolden(bool isGolden) {
    m_isGolden = isGolden;
    // An ordinary entry keeps its button as it is; the sprite changes on selection apply to golden
    // ones alone.
    if (!isGolden) return;
    if (KelWidget* button = GetWidget("Btn")) button->SetAlpha(1);
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

void ItemShopMenu::OnViewSelect(const KelViewEventArgs& e) {
    BKController::OnViewSelect(e);
    if (m_isGolden) SetWidget("Btn", "btn_blue");
}

void ItemShopMenu::OnViewDeselect() {
    BKController::OnViewDeselect();
    if (!m_isGolden) return;
    // Puts back the orange look that selection replaced with blue, and plays the golden animation
    // again.
    SetWidget("Btn", "btn_orange");
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

}  // namespace Orv
