#pragma once

#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clan_action.h"
#include "game/menus/clans/clan_contribution.h"

namespace Orv {

class IFriendsManager;

/// The tables of the treasury's transfers.
ENUM(ClanCoffersTab, LastContributions, TopSilver, TopGold, ReceivedAwards);

/// The treasury tab of the clan window: the clan's money, its upkeep with the payments that the commander and the deputy
/// make from it, the panel on which a member gives money, and the transfers in four tables.
class ClansCoffers final : public BKController {
public:
    using TableTab = ClanCoffersTab;

    static constexpr int kContributeButton = 11;
    static constexpr int kPayStandardButton = 12;
    static constexpr int kPayPremiumButton = 13;
    static constexpr int kGiftButton = 14;
    static constexpr int kContributionSend = 21;
    static constexpr int kContributionClose = 22;
    static constexpr int kPay = 23;
    static constexpr int kPaymentClose = 24;
    static constexpr int kPrevious = 101;
    static constexpr int kNext = 102;

    /// The transfers in `currency`, highest first; equal ones keep their order.
    static std::vector<MoneyTransfer> TopOf(const std::vector<MoneyTransfer>& transfers, CurrencyType currency);
    /// Whether the treasury holds `total`; a currency that it lacks counts as none.
    static bool CanPay(const std::vector<CurrencyValue>& treasury, const std::optional<CurrencyValue>& total);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void UpdateUI();
    void SetTableTab(TableTab tab);
    TableTab CurrentTab() const { return m_currentTab; }
    const std::vector<MoneyTransfer>& Transfers() const { return m_list; }

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void ShowTreasury();
    void ShowUpkeep();
    void SetupPaymentPanel(bool enough, bool premium);
    void Notice(ClanAction action) const;
    void OpenPopup(BKController& popup) const;
    int MyRank() const;

    Handle<BKController> m_coffersBlock;
    Handle<BKController> m_paymentBlock;
    Handle<BKController> m_panelRight;
    Handle<RectTransform> m_content;
    Handle<BKController> m_button2;
    Handle<BKController> m_button3;
    Handle<ClanContribution> m_contribute;
    Handle<BKController> m_payment;
    Handle<BKController> m_paymentButton1;
    Handle<SceneObject> m_hGroup2;
    Color m_colorRed = Color::White();
    Color m_colorNormal = Color::White();

    List m_items;
    std::shared_ptr<Clan> m_clan;
    std::vector<MoneyTransfer> m_list;
    std::string m_clanName;
    TableTab m_currentTab = TableTab::LastContributions;
    bool m_paymentPremium = false;
    IFriendsManager* m_friendsManager = nullptr;
};

}  // namespace Orv
