/*
 * Turns a request for a page or a window into windows shown and hidden. Layout sends a request
 * that names a window to SetWindow and the rest to SetPage. SetPage announces the page, records it
 * in m_page, and then either calls the page's own function or does its special step and follows
 * the page's row in the table. Nearly every window is opened through Open, which skips those that
 * the game lacks. Back navigation relies on the m_page and m_beforeStorage left here.
 */
#include <array>

#include "engine/scene/world.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/profile/i_ui_statistics.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/loader_setup.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/profile/stat_page_setup.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/page_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

/// The windows that each page shows and hides.
namespace PageTable {

/// What a page shows and hides.
struct PageLayout {
    BKPage page;
    // An empty set and no set differ: kNothing hides every window, while {} in a row leaves the
    // optional empty and hides none.
    std::optional<KelWindows> hidesAllBut;  ///< Without it nothing is hidden.
    KelWindows shows;                       ///< In this order.
    KelWindow main = KelWindow::None;       ///< The one that the page is about.
    // Without it the main window opens with no set-up, even if the request brought one.
    bool passesRequest = false;             ///< The request's set-up sets that one up.
};

// Must stand before the table, which copies it while it is being built.
const KelWindows kNothing;

// Pages with only a main window have their own function; those that are missing show nothing.
const auto kPages = [] {
    using enum KelWindow;
    // The rows with no windows to show are still needed, because IsOffered reads the main window
    // from them. In the double braces the outer pair is the optional and the inner one the set.
    return std::to_array<PageLayout>({
        {BKPage::Hangar, {}, {}, Hangar},
        {BKPage::Settings, {}, {}, KelWindow::Settings},
        {BKPage::Donation, {}, {}, Shop},
        {BKPage::Stat, {}, {}, Stat},
        {BKPage::BattleLoader, {}, {MapLoader}, MapLoader, true},
        {BKPage::Tree, {{TanksTree, Background}}, {TanksTree, Background}, TanksTree, true},
        {BKPage::MatchMaker, kNothing, {MatchMaker, Background}, MatchMaker},
        {BKPage::Calendar, kNothing, {Calendar}, Calendar},
        {BKPage::Kit, {}, {Kit}, Kit, true},
        {BKPage::Rating, {{PanelTop, Rating}}, {Rating}, Rating, true},
        {BKPage::DailyBonus, kNothing, {Background, KelWindow::DailyBonus}, KelWindow::DailyBonus, true},
        {BKPage::Chat, PanelTop, {Background, Chat}, Chat},
        {BKPage::Clan, {{PanelTop, KelWindow::Clans}}, {KelWindow::Clans}, KelWindow::Clans},
        {BKPage::OurGames, kNothing, {Background, OurGames}, OurGames, true},
        {BKPage::Ranks, {{Stat, StatPlayer, Background, Chat}}, {Background, Ranks}, Ranks, true},
        {BKPage::Map, kNothing, {Background, GlobalMap}, GlobalMap, true},
        {BKPage::Social, {}, {Background, Social}, Social},
        {BKPage::Mail, {}, {Mail}, Mail},
        {BKPage::CapWebGL, kNothing, {Background, CapWebGL}, CapWebGL},
        {BKPage::SocialCapWebGL, {}, {SocialCapWebGL}, SocialCapWebGL},
        {BKPage::SelectPlatformCapWebGL, {}, {SelectPlatformCapWebGL}, SelectPlatformCapWebGL},
        {BKPage::Platoon, kNothing, {Platoon}, Platoon, true},
        {BKPage::Loadout, PanelTop, {Loadout}, Loadout},
        {BKPage::WeaponModules, EntityInfo, {WeaponModules}, WeaponModules},
        {BKPage::Storage, {{EntityInfo, PanelBot}}, {EntityInfo, PanelBot}, PanelBot, true},
        {BKPage::Ammo, PanelBot, {Ammunition}, Ammunition, true},
        {BKPage::GameMode, kNothing, {GameModeSelection}, GameModeSelection},
    });
}();

const PageLayout* LayoutOf(BKPage page) {
    const auto layout = std::ranges::find(kPages, page, &PageLayout::page);
    // Null for a page without a row, such as Battle; both callers test for it.
    return layout != kPages.end() ? &*layout : nullptr;
}

}  // namespace PageTable
}  // namespace

bool PageManager::IsOffered(BKPage page) const {
    const PageTable::PageLayout* layout = PageTable::LayoutOf(page);
    // A page without a row counts as offered: Crew, for one, has no window to look for and answers
    // with a message box.
    return !layout || IsBuilt(layout->main);
}

void PageManager::Layout(BKPage page, const KelParams& param) {
    // An empty param travels as no set-up at all, not as an empty one.
    Layout(
        PackEvent(LayoutRequestEvent{.page = page, .setup = param.IsEmpty() ? std::nullopt : std::optional(param.GetParam())}));
}

void PageManager::Layout(const KelParams& request) {
    // If a request names both a window and a page, the window wins and m_page is left to
    // SetWindow.
    UnpackEvent<LayoutRequestEvent>(request).window ? SetWindow(request) : SetPage(request);
}

namespace {

/// The box that the crew's page shows in its place.
KelParams CrewNotice() {
    return PackEvent(MessageBoxMessage{
        .type = MessageBoxType::Notification, .title = "UI_MB_Crew_Title", .text = "UI_MB_Crew_Text", .accept = "UI_OK"});
}

}  // namespace

void PageManager::SetPage(const KelParams& request) {
    using enum KelWindow;
    const auto page = UnpackEvent<LayoutRequestEvent>(request).page.value_or(BKPage{});
    // Returns before m_page changes, so the page under the box stays current and back still works
    // from it.
    if (page == BKPage::Crew) return Event(KelEvent::MessageBox, CrewNotice());
    const BKPage previous = m_page;
    // Sent before m_page is written, so a listener that needs the new page must take it from the
    // message.
    Event(KelEvent::Page, PackEvent(PageMessage{.page = page, .previous = previous}));
    m_page = page;

    switch (page) {
    case BKPage::Hangar: return HangarLayout();
    case BKPage::Settings: return SettingsLayout();
    case BKPage::Donation: return DonationLayout(request);
    case BKPage::Stat: return StatLayout(request);
    case BKPage::Battle: return BattleLayout(BattleLayoutMode::Normal);
    case BKPage::BattleLoader:
        HideAllBut();
        KillAllBut();
        break;
    case BKPage::Ranks:
        if (AnyExists({KelWindow::BattleResult, KelWindow::RankUp})) m_requestedWindow = None;
        break;
    case BKPage::Social: Hide(Mail); break;
    // m_page already holds Storage here, so the page that back returns to comes from the copy
    // taken above.
    case BKPage::Storage: m_beforeStorage = previous; break;
    case BKPage::CapWebGL:
        // The row hides every window, so a repeated request would close this one and open it
        // again.
        if (WindowExists(CapWebGL)) return;
        break;
    default: break;
    }

    const PageTable::PageLayout* layout = PageTable::LayoutOf(page);
    if (!layout) return;
    if (layout->hidesAllBut) HideAllBut(*layout->hidesAllBut);
    for (const KelWindow window : layout->shows) {
        // The request's set-up goes to the main window alone: for Tree, TanksTree receives it and
        // Background opens without.
        window == layout->main && layout->passesRequest ? Open(window, SetupOf(request)) : Open(window);
    }
    // PanelTop was kept while Background and Chat opened after it, so it is moved to the end,
    // behind them in the order.
    if (page == BKPage::Chat) SetWindowSiblingIndex(PanelTop, Owner().ChildCount());
}

void PageManager::HangarLayout() {
    using enum KelWindow;
    m_statics->dragItemOrder = 0;
    // Ends the spectating that BattleLayout made stick; otherwise the next battle's Normal layout
    // would turn into Spectator.
    m_isSpectator = false;
    m_afterHangarLayout = true;
    m_layoutCompletion = {PanelBot, PanelTop, Loadout, Hangar};
    HideAllBut(Hangar);
    Open(PanelTop);
    Open(Hangar);
    m_tools->EnableCursor(true);
}

void PageManager::SettingsLayout() {
    using enum KelWindow;
    if (m_isBattle) {
        if (m_mainData->State().battleEnded) return;
        // Hidden disables the windows, and the message below takes control of the unit away. Going
        // back to the Battle page runs the Normal layout, which restores both for a player with a
        // unit.
        BattleLayout(BattleLayoutMode::Hidden);
        ui->Event(Message::BattleUnitControl, SwitchMessage{.isOn = false}.ToParameters());
    } else {
        HideAllBut();
    }
    Open(KelWindow::Settings);
    Open(Background);
}

void PageManager::DonationLayout(const KelParams& request) {
    using enum KelWindow;
    // A shop that is already open keeps its surroundings and just receives the new set-up, for
    // instance to show another part of it.
    if (!WindowExists(Shop)) {
        if (WindowExists(KelWindow::BattleResult)) m_requestedWindow = None;
        HideAllBut();
    }
    OpenOrSetUp(Shop, SetupOf(request));
}

void PageManager::StatLayout(const KelParams& request) {
    using enum KelWindow;
    // The player's own card clears the screen. Another player's card, or a request without
    // statistics, leaves the chat, rating and clans below, because LeaveStat looks for them to
    // know where back leads.
    if (const auto card = SetupOf<WndStatSetup>(request).statistics; card && card->Me()) {
        HideAllBut({Background, Stat});
        Open(Background);
    } else {
        HideAllBut({Background, StatPlayer, Chat, Rating, KelWindow::Clans});
    }
    Open(Stat, SetupOf(request));
}

void PageManager::SetWindow(const KelParams& request) {
    using enum KelWindow;
    switch (const auto window = UnpackEvent<LayoutRequestEvent>(request).window.value_or(KelWindow{})) {
    case Loader: return Open(window, PackEvent(LoaderSetup{.isPreloaded = m_bundlesLoaded, .versionMatches = m_versionMatches}));
    // This way in does not pass through SetPage, so the page is recorded here; otherwise back
    // would act for the page that was current before.
    case Rating: m_page = BKPage::Rating; return Open(window, SetupOf(request));
    case UnitSelection: return ToggleUnitSelection(request);
    case Login: Hide(Loader); return Open(window, SetupOf(request));
    case License: Hide(Loader); return Open(window);
    case FactionSelection: HideAllBut(); return Open(window);
    case EndBattle:
        m_isEndBattle = true;
        BattleLayout(BattleLayoutMode::Hidden);
        // The Hidden layout disables the battle's windows but leaves these three, so they are
        // hidden by name.
        Hide({UnitSelection, BattleTutorialTask, KelWindow::Settings});
        return Open(window, SetupOf(request));
    case Tutorial:
    // A tutorial window that is already open takes the new set-up in place and is not opened a
    // second time.
    case TutorialClans: return OpenOrSetUp(window, SetupOf(request));
    // The spectating layout brings this window up, so a request for it alone does nothing.
    case BattleSpectator: return;
    case AdvertisingModule: return Event(KelEvent::AdvertisingStart, {true});
    // A second request closes the group again.
    case SmileGroup: return WindowExists(window) ? Hide(window) : Open(window, SetupOf(request));
    default: return Open(window, SetupOf(request));
    }
}

void PageManager::Open(KelWindow window, const std::optional<KelParams>& param) {
    // A missing window is logged and skipped, so a page still opens the others in its row.
    if (!IsBuilt(window)) {
        Log::Info("The game has no window '{}'", window);
    } else if (param) {
        Show(window, *param);
    } else {
        Show(window);
    }
}

void PageManager::OpenOrSetUp(KelWindow window, const KelParams& param) {
    // Setup needs a live controller, which exists just when the window does; a window that is not
    // there gets the same set-up through Open.
    WindowExists(window) ? GetWindowController(window)->Setup(param) : Open(window, param);
}

bool PageManager::AnyExists(const KelWindows& windows) const {
    // False for an empty set.
    return std::ranges::any_of(windows, [this](KelWindow window) { return WindowExists(window); });
}

}  // namespace Orv
