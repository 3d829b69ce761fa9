/*
 * Shows the clan's treasury, its upkeep prices and a table of transfers, and handles the clicks
 * that give money or pay the upkeep. Init takes the clan from the profile, and UpdateUI redraws
 * everything from it, again on each ClanRefresh event while the panel is active. SetTableTab fills
 * m_list and the rows together, so that a clicked row's index finds its transfer. Paying takes two
 * clicks: the first stores standard or premium in m_paymentPremium and opens the popup, the second
 * raises the event for the stored kind.
 */
#include "game/menus/clans/clans_coffers.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/clans/member_popup.h"
#include "game/social/friends/i_friends_manager.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

// Members whose rank number is at most this one get the upkeep block and its payment buttons.
constexpr int kHighestPayingRank = static_cast<int>(ClanRank::DepCommander);
// Derived from the last tab, so a tab added behind ReceivedAwards must take its place here, or the
// arrows never reach it.
constexpr int kTabs = static_cast<int>(ClanCoffersTab::ReceivedAwards) + 1;

SharedSprite CurrencyIcon(const IScreenTools& tools, const CurrencyValue& value) {
    // The sprite's name comes from the enumerator, so renaming a currency type also changes which
    // icon is loaded.
    return tools.LoadSprite("Icon_" + EnumName(value.Type()));
}

std::string Amount(const IScreenTools& tools, const CurrencyValue& value) {
    return tools.CurrencyFormat(value.Amount());
}

void ShowPrice(const IScreenTools& tools, const KelController& view, const char* value, const char* icon,
               const std::optional<CurrencyValue>& price) {
    // Without a price the widgets keep what they showed before.
    if (!price) return;
    view.SetWidget(value, Amount(tools, *price));
    view.SetWidget(icon, CurrencyIcon(tools, *price));
}

}  // namespace

std::vector<MoneyTransfer> ClansCoffers::TopOf(const std::vector<MoneyTransfer>& transfers, CurrencyType currency) {
    std::vector<MoneyTransfer> top;
    std::ranges::copy_if(transfers, std::back_inserter(top),
                         [currency](const MoneyTransfer& each) { return each.value.Type() == currency; });
    // Contributions of 50, 200 and 50 come out as 200, then the two 50s in their old order. The
    // sort works on a copy, so the clan's own list keeps its order.
    std::ranges::stable_sort(top, std::greater(), [](const MoneyTransfer& each) { return each.value.Amount(); });
    return top;
}

bool ClansCoffers::CanPay(const std::vector<CurrencyValue>& treasury, const std::optional<CurrencyValue>& total) {
    // No price counts as payable, but SetupPaymentPanel still keeps the pay button closed, since
    // it has no total to show.
    if (!total) return true;
    const auto held = std::ranges::find(treasury, total->Type(), &CurrencyValue::Type);
    return (held != treasury.end() ? held->Amount() : Decimal()) >= total->Amount();
}

void ClansCoffers::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("coffersBlock", m_coffersBlock);
    fields.Required("paymentBlock", m_paymentBlock);
    fields.Required("panelRight", m_panelRight);
    fields.Required("content", m_content);
    fields.Required("button2", m_button2);
    fields.Required("button3", m_button3);
    fields.Required("contribute", m_contribute);
    fields.Required("payment", m_payment);
    fields.Required("paymentButton1", m_paymentButton1);
    fields.Required("hGroup2", m_hGroup2);
    fields.Optional("colorRed", m_colorRed);
    fields.Optional("colorNormal", m_colorNormal);
}

void ClansCoffers::Inject(Container& services) {
    BKController::Inject(services);
    m_friendsManager = services.TryGet<IFriendsManager>();
}

int ClansCoffers::MyRank() const {
    const ClanMember* me = m_clan ? m_clan->Me(m_profile->ID()) : nullptr;
    return me ? static_cast<int>(me->rank) : 0;
}

void ClansCoffers::Init() {
    EnableEvents();
    // The only place where m_clan is set. Without a clan it stays null, and both UpdateUI and the
    // click handler then return at once.
    m_clan = m_profile->Clan();
    if (!m_clan) return;
    m_clanName = m_clan->Name();
    UpdateUI();
}

void ClansCoffers::UpdateUI() {
    if (!m_clan) return;
    ShowTreasury();
    ShowUpkeep();
    // Passes the current tab, so a refresh keeps the table that the player has open.
    SetTableTab(m_currentTab);
}

void ClansCoffers::ShowTreasury() {
    // Only currencies found in the account are written; a missing one leaves its widget untouched,
    // and other types have no widget here.
    for (const CurrencyValue& entry : m_clan->CoffersAccount()) {
        switch (entry.Type()) {
        case CurrencyType::Silver: m_coffersBlock->SetWidget("Value_Silver", Amount(*m_tools, entry)); break;
        case CurrencyType::Gold: m_coffersBlock->SetWidget("Value_Gold", Amount(*m_tools, entry)); break;
        case CurrencyType::Exp: m_coffersBlock->SetWidget("Value_Exp", Amount(*m_tools, entry)); break;
        default: break;
        }
    }
}

void ClansCoffers::ShowUpkeep() {
    ShowPrice(*m_tools, *m_paymentBlock, "Value1", "Icon1", m_clan->MaintenancePricePerSlot());
    if (const auto& premium = m_clan->MaintenancePricePerSlotGold()) {
        // Written without ShowPrice because this text needs a closing bracket behind the amount.
        m_paymentBlock->SetWidget("Value11", Amount(*m_tools, *premium) + " )");
        m_paymentBlock->SetWidget("Icon11", CurrencyIcon(*m_tools, *premium));
    }
    // Only a negative value means that the upkeep has run out; at exactly 0 it still counts as
    // running and the time is shown.
    const bool ended = m_clan->MaintenanceEnds() < 0;
    m_paymentBlock->EnableWidget("Value2", !ended);
    m_paymentBlock->EnableWidget("HGroup1", !ended);
    m_paymentBlock->SetWidget("Label2", ended ? "UI_Clans_MaintenanceEnded" : "UI_Clans_CoffersTime");
    // Same widget as the line before, but this call sets the colour instead of the text.
    m_paymentBlock->SetWidget("Label2", ended ? m_colorRed : m_colorNormal);
    if (!ended) {
        m_paymentBlock->SetWidget("Value2", KelTools::GetTimeString(m_clan->MaintenanceEnds(), 2, true));
        m_paymentBlock->SetWidget(
            "Value3", m_clan->MaintenancePremium() ? "UI_Clans_CoffersType_Premium" : "UI_Clans_CoffersType_Standard");
    }
    ShowPrice(*m_tools, *m_button2, "Value", "Icon", m_clan->MaintenancePriceTotal());
    ShowPrice(*m_tools, *m_button3, "Value", "Icon", m_clan->MaintenancePriceTotalPremium());
    m_button3->View().Open();
    if (MyRank() <= kHighestPayingRank) {
        const bool all = m_clan->AllPaymentAvailable();
        // The transfer text appears only when not all payments are available. In that case the
        // standard button is closed too, while the premium one stays open.
        const bool transfer = !all && m_clan->VIPTransferAvailable();
        m_paymentBlock->View().Open();
        m_paymentBlock->SetWidget("Text1", transfer ? "UI_Clans_CoffersTransferInfo" : "UI_Clans_CoffersProlongInfo");
        all ? m_button2->View().Open() : m_button2->View().Close();
        for (const auto& button : {m_button2, m_button3}) button->Owner().SetLocalScale(Vec3(1));
    } else {
        m_paymentBlock->View().Close();
        // The premium button was opened above whatever the rank, so a scale of zero is what hides
        // it. The other branch sets the scale back to 1, because a member's rank can change
        // between two refreshes.
        for (const auto& button : {m_button2, m_button3}) button->Owner().SetLocalScale(Vec3(0));
    }
}

// Needs m_clan, which both UpdateUI and OnChildClick check before they call it. Rows are reused by
// position: going from 8 transfers to 5 refills rows 0 to 4 and kills 7, 6 and 5, while a longer
// list adds rows at the end.
void ClansCoffers::SetTableTab(TableTab tab) {
    m_panelRight->SetWidget("TableTitle", "UI_TableTab_" + EnumName(tab));
    m_currentTab = tab;
    switch (tab) {
    case TableTab::LastContributions: m_list = m_clan->ContributionsLast(); break;
    case TableTab::TopSilver: m_list = TopOf(m_clan->Contributions(), CurrencyType::Silver); break;
    case TableTab::TopGold: m_list = TopOf(m_clan->Contributions(), CurrencyType::Gold); break;
    case TableTab::ReceivedAwards: m_list.clear(); break;
    default: break;
    }
    const bool dated = tab == TableTab::LastContributions || tab == TableTab::ReceivedAwards;
    m_panelRight->EnableWidget("Text3", dated);
    m_panelRight->EnableWidget("Empty", m_list.empty());
    for (int i = 0; i < std::ssize(m_list); ++i) {
        if (i >= std::ssize(m_items)) m_items.emplace_back(AddChild(KelItem::ClanMemberCoffers, m_content->Owner()));
        KelController& row = *m_items[i];
        const MoneyTransfer& transfer = m_list[i];
        // OnChildClick looks up m_list by this index, so it must match the transfer shown in the
        // row.
        row.View().index = i;
        row.SetWidget("Place", i + 1);
        ShowLiteral(row, "Name", transfer.contributor);
        row.SetWidget("Score", m_tools->UnixToDate(transfer.date));
        row.EnableWidget("Level", dated);
        row.EnableWidget("CurrencyGroup", true);
        row.SetWidget("CurrencyValue", Amount(*m_tools, transfer.value));
        row.SetWidget("CurrencyIcon", CurrencyIcon(*m_tools, transfer.value));
    }
    while (std::ssize(m_items) > std::ssize(m_list)) {
        if (m_items.back()) m_items.back()->View().Kill();
        m_items.pop_back();
    }
}

void ClansCoffers::SetupPaymentPanel(bool enough, bool premium) {
    const BKController& popup = *m_payment;
    const auto& perSlot = premium ? m_clan->MaintenancePricePerSlotGold() : m_clan->MaintenancePricePerSlot();
    const auto& total = premium ? m_clan->MaintenancePriceTotalPremium() : m_clan->MaintenancePriceTotal();
    popup.SetWidget("Title", premium ? "UI_Payment_Title_Premium" : "UI_Payment_Title_Standard");
    // The text for a payable upkeep is localized here piece by piece because the expiry date is
    // joined to it; the other case passes a plain key.
    popup.SetWidget("Text1", enough ? " " +
                                          m_localization->Localize(premium ? "UI_Payment_ExplainAction_Premium"
                                                                           : "UI_Payment_ExplainAction_Standard") +
                                          " <color=#FF8F33FF>" + m_tools->UnixToDate(m_clan->NextPaymentExpiration()) + "</color>"
                                    : "UI_Payment_NotEnough");
    popup.SetWidget("Text2", premium ? "UI_Payment_Description_Premium" : "UI_Payment_Description_Standard");
    popup.SetWidget("Text3", m_localization->Localize("UI_Payment_PricePerPlace"));
    ShowPrice(*m_tools, popup, "Value3", "Icon3", perSlot);
    popup.SetWidget("Text4", m_localization->Localize("UI_Payment_Total"));
    if (total) popup.SetWidget("Value4", Amount(*m_tools, *total));
    m_hGroup2->SetActive(!enough);
    if (total && !enough) popup.SetWidget("Icon4", CurrencyIcon(*m_tools, *total));
    // Faded rather than skipped: once the treasury can pay, the total with its icon moves to the
    // pay button, and an icon left from an earlier opening must not show.
    if (KelWidget* icon = popup.GetWidget("Icon4")) icon->SetAlpha(enough ? 0.0f : 1.0f);
    OpenPopup(*m_payment);
    KelWidget* icon = m_paymentButton1->GetWidget("Icon");
    KelWidget* value = m_paymentButton1->GetWidget("Value");
    // The pay button opens only when the treasury suffices, a total exists and both widgets are
    // there to show it.
    if (enough && total && icon && value) {
        m_tools->ShowPriceInfo(*icon, *value, *total);
        m_paymentButton1->View().Open();
    } else {
        m_paymentButton1->View().Close();
    }
}

// Tells the UI about panels opening and closing, whereas gifts and payments go out through m_pages
// as events. Does nothing without a UI.
void ClansCoffers::Notice(ClanAction action) const {
    if (ui) ui->Reaction(Message::ClanAction, {action});
}

void ClansCoffers::OpenPopup(BKController& popup) const {
    popup.Owner().SetActive(true);
    popup.View().Open();
    // The popups are closed with View().Disable(), so opening one again has to enable its view.
    popup.View().Enable();
}

void ClansCoffers::OnChildClick(const KelViewEventArgs& e) {
    if (m_pages->WindowExists(KelWindow::TutorialClans) || !m_clan) return;
    // Rows are told apart by item kind before the switch, since their indexes overlap the button
    // numbers: the twelfth row has index 11, the same as kContributeButton.
    if (e.Item() == KelItem::ClanMemberCoffers) {
        if (e.Index() < 0 || e.Index() >= std::ssize(m_list)) return;
        for (const ClanMember& member : m_clan->Members()) {
            // Transfers carry only the contributor's name, so the member is found by comparing
            // names. Someone who is no longer in the clan matches nobody and no popup opens.
            if (member.name == m_list[e.Index()].contributor) OpenMemberPopup(member, m_profile->ID(), m_friendsManager);
        }
        return;
    }
    if (e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case kContributeButton: OpenPopup(*m_contribute); return Notice(ClanAction::ContributionPanelOpened);
    case kPayStandardButton:
    case kPayPremiumButton: {
        // Remembered for the kPay click, which carries no hint of which price the popup was opened
        // with.
        m_paymentPremium = e.Index() == kPayPremiumButton;
        const auto& total = m_paymentPremium ? m_clan->MaintenancePriceTotalPremium() : m_clan->MaintenancePriceTotal();
        SetupPaymentPanel(CanPay(m_clan->CoffersAccount(), total), m_paymentPremium);
        return Notice(ClanAction::PaymentPanelOpened);
    }
    case kGiftButton: return m_pages->Event(KelEvent::ClanAction, {ClanAction::BuyGift});
    case kContributionSend:
    // Both buttons merely close the panel here; the gift itself is sent by ClanContribution, whose
    // kSend has the same number as kContributionSend.
    case kContributionClose: m_contribute->View().Disable(); return Notice(ClanAction::PopupClosed);
    case kPay:
        Notice(ClanAction::PopupClosed);
        m_payment->View().Disable();
        return m_pages->Event(KelEvent::ClanAction,
                              {m_paymentPremium ? ClanAction::PaymentPremium : ClanAction::PaymentStandard});
    case kPaymentClose: Notice(ClanAction::PopupClosed); return m_payment->View().Disable();
    case kPrevious:
    case kNext: {
        // Going back adds kTabs - 1 instead of subtracting 1, which keeps the sum from turning
        // negative. With four tabs, back from 0 gives (0 + 3) % 4 = 3, and forward from 3 gives 4
        // % 4 = 0.
        const int step = e.Index() == kNext ? 1 : kTabs - 1;
        return SetTableTab(static_cast<TableTab>((static_cast<int>(m_currentTab) + step) % kTabs));
    }
    default: return;
    }
}

void ClansCoffers::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // A refresh that arrives while the panel is inactive is dropped, not kept for later.
    if (e != KelEvent::ClanRefresh || !Owner().IsActive()) return;
    // After leaving or being excluded the profile has no clan, and this panel's window is on its way out.
    if (m_profile->Clan()) UpdateUI();
}

}  // namespace Orv
