/*
 * Fills and drives the window of a finished battle's results. OnSetup unpacks the summary, gives
 * the team tables their players, passes the unchanged parameters on to the personal and statistics
 * panels and then fills the strip at the top. ChangeTab decides which panel is visible, and Init,
 * the tab event and a press on a tab all go through it. Clicks on the buttons become page changes,
 * events or a request to the bank.
 */
#include "game/hud/results/wnd_battle_result.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/hud/results/panel_result_team.h"
#include "game/hud/results/wnd_end_battle.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr int kCloseButton = 0;
constexpr int kShareButton = 1;
constexpr int kVipButton = 11;

}  // namespace

void WndBattleResult::Describe(Fields& fields) {
    BKController::Describe(fields);
    // The names stand in the order of ResultTab, because Panel() turns the enum's value straight
    // into an index: Team is 0 and finds panelTeam, Tasks is 3 and finds panelTasks. Whoever
    // reorders one must reorder the other.
    for (std::size_t tab = 0; const char* name : {"panelTeam", "panelPersonal", "panelStat", "panelTasks", "panelBattlePass"}) {
        fields.Required(name, m_panels[tab++]);
    }
    fields.Required("panelTop", m_panelTop);
    fields.Required("buttonClose", m_buttonClose);
    fields.Required("clanInfo", m_clanInfo);
}

void WndBattleResult::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_socialSettings);
}

void WndBattleResult::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<BattleResultSetup>(param);
    m_stat = setup.summary;
    // Without a summary there is nothing to pass on, and ShowTopStrip would dereference a null
    // pointer. m_stat is null from then on, which is why OnChildClick checks it again.
    if (!m_stat) return;
    Panel(ResultTab::Team).Setup(PackEvent(ResultTeamSetup{.players = m_stat->players}));
    Panel(ResultTab::Personal).Setup(param);
    Panel(ResultTab::Stat).Setup(param);
    ShowTopStrip(setup.battleId);
}

void WndBattleResult::ShowTopStrip(int battleId) const {
    m_panelTop->SetWidget("Value", m_stat->Place());
    m_panelTop->EnableWidget("Place", m_stat->Place() != 0);
    m_panelTop->SetWidget("Title", "UI_BattleResult");
    m_panelTop->SetWidget("Id", fmt::format("ID {}", battleId));
    m_panelTop->SetWidget("Outcome", fmt::format("UI_EndGameCondition_{}", m_stat->battleResult));
    m_panelTop->SetWidget("Outcome", ColorOf(m_stat->battleResult));
}

void WndBattleResult::Init() {
    ChangeTab(static_cast<int>(ResultTab::Personal));
    // Over the hangar's own window, and just under its top bar.
    const int topBar = m_pages->GetWindowSiblingIndex(KelWindow::PanelTop);
    // The bar is moved when it lies lower than this window, and takes over the window's index:
    // with the bar at 2 and the window at 5, the bar is set to 5. A negative index skips the move.
    if (topBar >= 0 && topBar < Owner().SiblingIndex())
        m_pages->SetWindowSiblingIndex(KelWindow::PanelTop, Owner().SiblingIndex());
}

void WndBattleResult::InitNonSteam() {
    if (m_socialSettings->PlatformMoimirOrGCMail() || m_socialSettings->PlatformFacebook()) RaiseCloseButton();
}

void WndBattleResult::RaiseCloseButton() const {
    m_buttonClose->SetPositionSimple({0, 40});
}

void WndBattleResult::ChangeTab(int tab) {
    m_clanInfo->Close();
    // An index outside the array keeps the previous tab: with five panels, 5 or -1 leaves m_tab as
    // it was, so Panel() below stays within bounds.
    if (tab >= 0 && tab < std::ssize(m_panels)) m_tab = static_cast<ResultTab>(tab);
    if (tab == static_cast<int>(ResultTab::Tasks)) {
        m_buttonClose->View().Disable();
    } else {
        m_buttonClose->View().Enable();
        if (m_socialSettings->PlatformFacebook()) RaiseCloseButton();
    }
    for (const auto& panel : m_panels) panel->Owner().SetActive(panel == &Panel(m_tab));
}

void WndBattleResult::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::TabClicked) ChangeTab(param.Int());
}

void WndBattleResult::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    m_clanInfo->Close();
}

void WndBattleResult::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Tab) ChangeTab(e.Index());
}

void WndBattleResult::OnChildClick(const KelViewEventArgs& e) {
    // The ranks page gets the level from the summary, or 0 when the window was set up without one.
    if (e.Item() == KelItem::Toggle) return m_pages->Layout(BKPage::Ranks, {m_stat ? m_stat->Level() : 0});
    if (e.Item() != KelItem::Button) return;
    m_clanInfo->Close();
    switch (e.Index()) {
    case kCloseButton: return m_pages->Layout(BKPage::Hangar);
    case kShareButton: return m_pages->Event(KelEvent::PlatformScreenshotPost, {KelWindow::Stat});
    case kVipButton:
        return m_tools->DataRequest(Pack(BankPageRequest{.donation = DonationType::Premium, .isOnlyWhenSold = true}));
    default: return;
    }
}

}  // namespace Orv
