/*
 * Runs the bank window: a tab for each donation type that has products, a row of cards for the
 * open tab, and an info panel that narrows the row. Init fixes the tabs; after that ChangeTab
 * picks the type and UpdateItems rebuilds the row. m_types runs parallel to the tab headers and
 * m_list to m_items, so the index of a click leads straight to a type or a product. A request that
 * comes before Init is only remembered. The once-a-second update drives the VIP text, the
 * countdown of the offers and the start of that tab's animation.
 */
#include "game/menus/bank/wnd_donation.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/menus/bank/product_card.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "game/ui_layer/widgets/scroll_to_card.h"

namespace Orv {
namespace {

constexpr float kLineTop = -130;
constexpr float kLineHeight = 60;        ///< Canvas units.
constexpr float kReferenceWidth = 1920;  ///< Canvas units.

void DebugLog(std::string_view format, const auto&... values) {
    KelDebug::Log(KelDebug::Source::Temp, format, values...);
}

}  // namespace

void WndDonation::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("title", m_title);
    fields.Required("content", m_content);
    fields.Required("grid", m_grid);
    fields.Required("scrollRect", m_scrollRect);
    fields.Required("scrollRT", m_scrollRT);
    fields.Required("parameters", m_parameters);
    fields.Required("linePrefab", m_linePrefab);
}

void WndDonation::Inject(Container& services) {
    BKController::Inject(services);
    m_bank = &services.Get<IBank>();
    m_world = &services.Get<World>();
}

PurchasableItems WndDonation::GetTabList(DonationType type) const {
    using enum DonationType;
    PurchasableItems list;
    // Kits get no tab of their own, since Init drops the types whose list is empty. They can still
    // appear among the offers.
    if (type == Kit) return list;
    if (type == Actions) {
        for (const auto& item : m_bank->SaleItems()) {
            // A sale item of another class fails the cast and is left out.
            auto product = std::dynamic_pointer_cast<PurchasableItem>(item);
            if (product && product->IsActive()) list.push_back(std::move(product));
        }
        return list;
    }
    std::ranges::copy_if(m_bank->Items(), std::back_inserter(list), [type](const auto& item) {
        return item->type == type && item->IsActive() && (type != Units || item->isPremium);
    });
    return list;
}

int WndDonation::TabIndex(DonationType type) const {
    const auto found = std::ranges::find(m_types, type);
    return found == m_types.end() ? kNone : static_cast<int>(found - m_types.begin());
}

void WndDonation::OnSetup(const KelParams& param) {
    if (const auto setup = UnpackEvent<BankPageRequest>(param); setup.donation) {
        const DonationType requested = *setup.donation;
        // Before the tabs are known any request stands; afterwards one that has no tab leaves the tab shown.
        if (!IsSetup() || HasTab(requested)) m_currentTab = requested;
    }
    if (!IsSetup() || m_types.empty()) return;
    // Forced, so that the row is rebuilt even when the request names the open tab. Should the
    // header report its selection back, the tab is already current and the row is not built again.
    ChangeTab(m_currentTab, true);
    m_title->ChangeTab(TabIndex(m_currentTab));
}

void WndDonation::Init() {
    using enum DonationType;
    m_types = EnumValues<DonationType>();
    std::erase_if(m_types, [this](DonationType type) { return GetTabList(type).empty(); });
    if (m_types.empty()) {
        DebugLog("Length ZERO");
        m_pages->Event(KelEvent::NoMoreBankItems);
        EnableUpdate(true);
        return;
    }
    // A request made before the tabs were known may name a type without products; the first tab
    // then takes its place.
    if (!HasTab(m_currentTab)) m_currentTab = m_types.front();

    std::vector<std::string> names;
    std::vector<std::string> icons;
    for (const DonationType type : m_types) {
        names.push_back("Donation_" + EnumName(type));
        icons.push_back("DonationType_" + EnumName(type));
    }
    m_title->Set(TabsSetup{.autoClick = TabIndex(m_currentTab), .names = std::move(names), .icons = std::move(icons)});
    // Only a mark: UpdateEventHandler starts the animation on its next one-second tick.
    if (HasTab(Actions) && ui && ui->SaleMinTime() > 0) m_setFFSModeOnUpdate = true;
    // Though not forced, this builds the first row as long as m_first is still set.
    ChangeTab(m_currentTab, false);
    EnableUpdate(true);
    const float infoWidth = m_parameters->Rect().SizeDelta().x;
    // The share of the width left to the cards while the info panel is open: a panel 480 wide
    // gives (1920 - 480) / 1920 = 0.75.
    m_sizeCoeff = (kReferenceWidth - infoWidth) / kReferenceWidth;
}

void WndDonation::ChangeTab(DonationType tab, bool force) {
    using enum DonationType;
    if (m_profile->IsVip()) View().PlayAnimation(tab == Premium ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
    if (tab != Premium) {
        // Done before the early return below, so selecting the open tab again also closes the
        // panel. The full width is restored at once, without a tween.
        CloseInfo(false);
        m_scrollRT->SetAnchorMax({1, 1});
        ClampScroll();
    }
    if (!force && !m_first && tab == m_currentTab) return;
    m_first = false;
    m_currentTab = tab;
    UpdateItems();
}

void WndDonation::UpdateItems() {
    DebugLog("tab {0}", m_currentTab);
    m_list = GetTabList(m_currentTab);
    if (m_list.empty()) {
        DebugLog("Length ZERO");
        return m_pages->Event(KelEvent::NoMoreBankItems);
    }
    // The list is emptied before the cards are killed, so nothing that runs meanwhile finds a
    // dying card in it.
    for (const auto& card : std::exchange(m_items, {})) {
        if (card) card->View().Kill();
    }
    for (const auto& product : m_list) {
        DebugLog("{0} {1} {2}", product->stringID, product->name, product->type);
        // The index handed over is the product's place in m_list, on which PressCard relies. A
        // template that is not a product card makes the cast throw.
        auto& card =
            dynamic_cast<ProductCard&>(m_content->AddItem(KelItem::Donation, {m_grid->Owner()}, static_cast<int>(m_items.size()),
                                                          PackEvent(ProductCardSetup{.product = product})));
        card.Button().OnJoySelect.Subscribe(card, [this, &card](BKController&) { ScrollToCard(*m_scrollRect, card.Rect()); });
        m_items.emplace_back(card);
    }
    LayOutRow();
}

void WndDonation::LayOutRow() {
    const float need = kCardStep * static_cast<float>(m_items.size()) - 40;
    const float width = static_cast<float>(m_pages->ResolutionParameters().ActiveWidth());
    // A row up to 40 units wider than the screen still counts as fitting: at a width of 1920, one
    // of 1960 is centred. A longer one is pinned to the left edge, so that it starts with its
    // first card.
    const bool isCentred = need <= width + 40;
    m_grid->SetPivot({isCentred ? 0.5f : 0.f, 1});
    m_grid->SetAnchoredPosition({isCentred ? width / 2 : 0, 0});
}

void WndDonation::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Donation) return PressCard(e.Index());
    // The index alone is not enough, as a control elsewhere may carry the same one; the press must
    // come from inside the info panel.
    if (e.Index() == kInfoClose && m_parameters->IsParentOf(*e.controller)) CloseInfo(true);
}

void WndDonation::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (!selected || e.Item() != KelItem::Tab) return;
    if (e.Index() >= 0 && e.Index() < std::ssize(m_types)) ChangeTab(m_types[e.Index()], false);
}

void WndDonation::PressCard(int index) {
    using enum DonationType;
    if (index < 0 || index >= std::ssize(m_list)) return;
    // The panel already shows this product, so building its lines again would change nothing.
    if (index == m_currentIndex && m_parameters->View().IsOpened()) return;
    ScrollToCard(*m_scrollRect, m_items[index]->Rect());
    for (const auto& line : std::exchange(m_lines, {})) {
        if (line) line->View().Kill();
    }
    m_currentIndex = index;
    const PurchasableItem& product = *m_list[index];
    if (!product.ContainsInfo()) return;
    // A kit opens a page of its own instead of the side panel. It gets here through the tab of
    // offers.
    if (product.type == Kit) return m_pages->Layout(BKPage::Kit, {m_list[index]});
    OpenInfo(product);
}

void WndDonation::OpenInfo(const PurchasableItem& product) {
    m_parameters->View().Open();
    m_parameters->SetWidget("Title", product.InfoTitle());
    TweenRowWidth(m_sizeCoeff);
    int linesBefore = 0;
    for (const std::string& entry : product.InfoDescription()) {
        KelController* line = m_parameters->AddChild(m_linePrefab);
        if (!line) continue;
        line->SetWidget("Text", m_localization->Localize(entry));
        // The offset counts rows of text, not entries: when the first entry wraps onto two rows,
        // the second starts at -130 - 60 * 2 = -250.
        line->SetPositionSimple({line->Rect().AnchoredPosition().x, kLineTop - kLineHeight * static_cast<float>(linesBefore)});
        // The number of rows depends on the laid out width, so the layout must run before the
        // count is read.
        m_world->Get<CanvasSystem>().Layout();
        if (const KelWidget* text = line->GetWidget("Text")) linesBefore += std::max(1, text->GetTextLineCount());
        m_lines.emplace_back(*line);
    }
}

void WndDonation::CloseInfo(bool animated) {
    if (m_parameters->View().IsOpened()) m_parameters->View().Close();
    // Without animation the width is left to the caller; ChangeTab resets it right after this
    // call.
    if (animated) TweenRowWidth(1);
}

void WndDonation::TweenRowWidth(float share) {
    RectTransform& rect = *m_scrollRT;
    const int tween = AddTween(TweenService().To<Vec2>(
        [&rect] { return rect.AnchorMax(); }, [&rect](Vec2 anchor) { rect.SetAnchorMax(anchor); }, Vec2(share, 1), kInfoSeconds));
    TweenService().SetEase(tween, TweenEase::OutSine);
    // Clamped on each step, because the scroll range changes with the width and the row could
    // otherwise end up past its end.
    TweenService().OnUpdate(tween, [this] { ClampScroll(); });
}

void WndDonation::ClampScroll() {
    // The scroll position is relative to the current sizes, so these must be up to date before it
    // is read and written back.
    m_world->Get<CanvasSystem>().Layout();
    m_scrollRect->SetHorizontalNormalizedPosition(Clamp01(m_scrollRect->HorizontalNormalizedPosition()));
}

KelView* WndDonation::ActionsView() {
    using enum DonationType;
    // Looked up once and then kept. The result is null while there is no tab of offers, so callers
    // have to check it.
    if (!m_actionsView) {
        const int index = TabIndex(Actions);
        if (index == kNone || index >= std::ssize(m_title->Items())) return nullptr;
        m_actionsView = m_title->Items()[index]->View();
    }
    return m_actionsView.Get();
}

void WndDonation::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1) return;
    if (m_profile->IsVip())
        SetWidget("VIP", m_localization->Localize("UI_VIP_EndsIn") + " " + KelTools::GetTimeString(m_profile->VIPTime(), 4));
    // Without a tab of offers there is no countdown to show.
    KelView* actions = ActionsView();
    if (!actions) return;
    actions->SetWidget("Time", KelTools::GetDigitTimeString(std::max(ui ? ui->SaleMinTime() : 0, 0), 4, true, true));
    // The mark is used up here, so one request starts the animation once; OnViewAnimationCompleted
    // keeps it going from there.
    if (!std::exchange(m_setFFSModeOnUpdate, false)) return;
    actions->PlayAnimation(KelAnimationEvent::Custom1);
    actions->superposition = KelSuperposition::Merge;
}

void WndDonation::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    KelView* actions = ActionsView();
    if (!actions || &controller.View() != actions) return;
    // The two animations take turns, each started by the end of the other. Once less than a second
    // of the sale is left, the loop stops after Custom1.
    if (e == KelAnimationEvent::Custom2) actions->PlayAnimation(KelAnimationEvent::Custom1);
    if (e == KelAnimationEvent::Custom1 && ui && ui->SaleMinTime() >= 1) actions->PlayAnimation(KelAnimationEvent::Custom2);
}

void WndDonation::KelEventHandler(KelEvent e, const KelParams& param) {
    using enum DonationType;
    BKController::KelEventHandler(e, param);
    if (m_types.empty()) return;
    switch (e) {
    // Forced, because the tab stays the same while its products may have changed.
    case KelEvent::UnitBought: return ChangeTab(m_currentTab, true);
    case KelEvent::FullScreenSale:
        if (ui && !ui->FullScreenSale().empty() && HasTab(Actions)) m_setFFSModeOnUpdate = true;
        return;
    case KelEvent::VIPStateChanged:
        if (m_currentTab == Premium)
            View().PlayAnimation(m_profile->IsVip() ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
        return;
    // Only the open tab's cards are renewed; the set of tabs stays as Init made it.
    case KelEvent::BankItemsChanged: return UpdateItems();
    case KelEvent::DiscountExpired:
        // One expired discount does not close the page while SaleMinTime() still has a second or
        // more to run.
        if (ui && ui->SaleMinTime() < 1) m_pages->NavigateBack();
        return;
    default: return;
    }
}

}  // namespace Orv
