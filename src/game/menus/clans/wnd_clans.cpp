/*
 * Runs the clan window: a strip of tabs, one panel shown at a time, and a header with the league
 * and the remaining times. Init reads the clan and the league tables, sets up the strip and opens
 * the first tab; later tab clicks come through OnChildClick to ChangeTab, which tells the rest of
 * the game and swaps the panels. A tab's number is also its place in m_panels, so both must keep
 * the order of ClansTab. The header is refilled by UpdateUI on each clan refresh while the window
 * is active.
 */
#include "game/menus/clans/wnd_clans.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/menus/clans/clans_research.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/panel_tabs.h"

namespace Orv {
namespace {

constexpr int kCoffersTab = static_cast<int>(ClansTab::Coffers);
constexpr int kResearchTab = static_cast<int>(ClansTab::Research);

}  // namespace

void WndClans::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("title", m_title);
    fields.Required("top", m_top);
    fields.Required("panelTournament", m_panelTournament);
    fields.Optional("panelCommon", m_panelCommon);
    fields.Optional("panelCoffers", m_panelCoffers);
    fields.Optional("panelResearch", m_panelResearch);
    fields.Optional("panelFees", m_panelFees);
}

void WndClans::OnSetup(const KelParams& param) {
    m_clan = m_profile->Clan();
    // A set-up without league tables keeps the ones shown, so that the tournament's time goes on counting down.
    if (auto clans = UnpackEvent<WndClansSetup>(param).clans) m_ct = std::move(clans);
}

void WndClans::Init() {
    m_clan = m_profile->Clan();
    m_ct = IGameData::Options().clans;
    // The order is that of ClansTab, and panels that are not placed keep their empty entry, so
    // that the later ones do not move to a wrong tab.
    m_panels = {m_panelTournament, m_panelCommon, m_panelCoffers, m_panelResearch, m_panelFees};
    EnableEvents();
    // Without a clan the strip is not set up and no tab is opened; UpdateUI makes the same check
    // for itself.
    if (!m_clan) return;
    if (m_panelResearch) m_panelResearch->Setup(PackEvent(ClansResearchSetup{.clan = m_clan}));
    std::vector<int> unplaced;
    for (int tab = 0; tab < std::ssize(m_panels); ++tab) {
        if (!m_panels[tab]) unplaced.push_back(tab);
    }
    m_title->Set(TabsSetup{.autoClick = 0, .source = TabEnumOf<ClansTab>(), .text = "Clans", .disabled = std::move(unplaced)});
    // The strip's own click on the first tab comes after its animation, and the coach may be open by then; that click then
    // stands for the change made here, so that the tournament is asked for once.
    ChangeTab(0);
    m_awaitsStartClick = true;
    m_top->SetWidget("Text3", m_clan->LeagueName());
    UpdateUI();
    // The window goes one place before the top panel among the siblings: with that panel at 5 it
    // goes to 4, and with the panel at 0 it stays at 0.
    if (m_pages->WindowExists(KelWindow::PanelTop))
        Owner().SetSiblingIndex(std::max(0, m_pages->GetWindowSiblingIndex(KelWindow::PanelTop) - 1));
}

void WndClans::UpdateUI() {
    if (!m_clan) return;
    m_top->SetWidget("League", m_tools->LoadSprite(fmt::format("League_{}", static_cast<int>(m_clan->LeagueType()))));
    m_top->SetWidget("Text3", m_clan->LeagueName());
    const int upkeep = m_clan->MaintenanceEnds();
    // Only a negative time counts as ended; at exactly 0 the remaining time is still shown.
    const bool ended = upkeep < 0;
    m_top->SetWidget("Text2", ended ? "UI_Clans_MaintenanceEnded" : "UI_Clans_PaymentEnd");
    m_top->EnableWidget("Value2", !ended);
    m_top->EnableWidget("Icon2", !ended);
    if (!ended) m_top->SetWidget("Value2", KelTools::GetTimeString(upkeep, 2, true));
    if (m_ct) m_top->SetWidget("Value1", KelTools::GetTimeString(m_ct->TimeLeft(), 2, true));
}

void WndClans::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::ClanRefresh && Owner().IsActive()) UpdateUI();
}

void WndClans::OnChildClick(const KelViewEventArgs& e) {
    const bool isTab = e.Item() == KelItem::Tab || e.Item() == KelItem::TabClans;
    // The first tab click uses up the flag whichever tab it is for, but it is dropped only when it
    // names the tab already shown. Clicks on other things leave the flag alone, as isTab is tested
    // first. The test stands before the one for the coach, so that an open coach does not keep the
    // flag set for a later click.
    if (isTab && std::exchange(m_awaitsStartClick, false) && e.Index() == m_currentTab) return;
    if (m_pages->WindowExists(KelWindow::TutorialClans)) return;
    switch (e.Item()) {
    case KelItem::CheckBox: {
        const KelController* tab = e.controller ? e.controller->Parent() : nullptr;
        // A help box answers only on the tab that is open.
        if (!tab || tab->View().index != m_currentTab) return;
        // Research has its coaching replayed only while the clan's maintenance is active;
        // otherwise its panel plays an animation instead. The other tabs replay theirs in either
        // case.
        if (m_currentTab != kResearchTab || (m_clan && m_clan->IsMaintenanceActive()))
            return m_pages->Event(KelEvent::ClanAction,
                                  PackEvent(ClanActionMessage{.action = ClanAction::ForceTutorial, .number = m_currentTab}));
        if (m_panelResearch) m_panelResearch->View().PlayAnimation(KelAnimationEvent::Custom1);
        return;
    }
    case KelItem::Tab:
    case KelItem::TabClans: return ChangeTab(e.Index());
    case KelItem::Button:
        if (e.Index() == kBackButton) m_pages->NavigateBack();
        return;
    default: return;
    }
}

void WndClans::ChangeTab(int index) {
    m_currentTab = index;
    if (index >= 0 && index < std::ssize(m_panels)) {
        // This may be an empty handle, and then the loop below hides every placed panel and none
        // is shown.
        m_currentPanel = m_panels[index];
        const auto& items = m_title->Items();
        if (index == kCoffersTab && std::ssize(items) > kCoffersTab && items[kCoffersTab])
            items[kCoffersTab]->tutorialID = kCoffersTutorialId;
        if (index == kResearchTab && std::ssize(items) > kResearchTab && items[kResearchTab])
            items[kResearchTab]->tutorialID = kResearchTutorialId;
    }
    m_pages->Event(KelEvent::ClanAction, PackEvent(ClanActionMessage{.action = ClanAction::TabChanged, .number = index}));
    for (const auto& panel : m_panels) {
        if (panel && panel != m_currentPanel) panel->View().Disable();
    }
    if (m_currentPanel) m_currentPanel->View().Enable();
}

}  // namespace Orv
