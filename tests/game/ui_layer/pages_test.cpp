/*
 * Drives the window manager with page requests, Back, keys and raised events, and compares the
 * windows that are open afterwards. Request takes a page or a window, and a true beside it makes
 * the request instant, past the queue. Windows and pages are checked apart, since a window can
 * open while the current page stays the same. Time has to run between steps wherever the queue, a
 * closing window or a waiting box needs it. The battle tests load a map first, because Tab and Esc
 * mean something else there than in the hangar.
 */
#include "engine/scene/world.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_layer/windows/loader_3d.h"
#include "support/fake_build.h"
#include "support/screens_fixture.h"

namespace Testing {
namespace {

using namespace Orv;

using Pages = ScreensTest;

TEST_F(Pages, EachShowsItsWindowsAndLeadsBackToTheHangar) {
    // The expected names stand in alphabetical order, so these strings say which windows are open
    // and nothing about which lies on top.
    const std::pair<BKPage, std::string> cases[] = {
        {BKPage::Settings, "Background PanelTop Settings"},
        {BKPage::Calendar, "Calendar PanelTop"},
        {BKPage::Donation, "PanelTop Shop"},
        {BKPage::Rating, "PanelTop Rating"},
        {BKPage::Loadout, "Loadout PanelTop"},
        {BKPage::Chat, "Background Chat PanelTop"},
        {BKPage::Kit, "Hangar Kit PanelTop"},
        {BKPage::Storage, "EntityInfo PanelBot PanelTop"},
        {BKPage::Shop, "Hangar PanelTop"},
    };
    EnterHangar();
    for (const auto& [page, windows] : cases) {
        Request({page, true});
        EXPECT_EQ(OpenWindows(), windows) << EnumName(page);
        // The page event carries the way back with the current page first, so from any of these
        // pages one step leads to the hangar.
        EXPECT_EQ(heard.events[KelEvent::Page].back().GetList<BKPage>(), (std::vector{page, BKPage::Hangar}));
        Back();
        EXPECT_EQ(OpenWindows(), "Hangar PanelTop") << EnumName(page);
    }
    // From the hangar there is no page to go back to, so Back asks whether to quit, and the OK
    // answers that box.
    Back();
    Play("click \"OK\"");
    EXPECT_TRUE(World::Current().WantsToQuit());
}

TEST_F(Pages, TheBackgroundLiesBehindAPageThatOpenedBeforeIt) {
    EnterHangar();
    Request({BKPage::Settings});
    // A greater sibling index lies nearer the front, so the backdrop must have the smaller one
    // although it opened later.
    EXPECT_LT(KelGUI::GetWindowSiblingIndex(KelWindow::Background), KelGUI::GetWindowSiblingIndex(KelWindow::Settings));
}

TEST_F(Pages, RequestsWaitForTheHangarAndAreServedOneAtATime) {
    // All five requests are raised at once, before anything is open. The hangar is served straight
    // away, and the others follow one by one as each closes.
    KelGUI::Event(KelEvent::LayoutRequest, {BKPage::Hangar});
    KelGUI::Event(KelEvent::LayoutRequest, {BKPage::DailyBonus});
    for (const auto window : {KelWindow::RankUp, KelWindow::RateGame, KelWindow::Notification}) {
        KelGUI::Event(KelEvent::LayoutRequest, {window});
    }
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop");
    RunSeconds(1);
    EXPECT_EQ(OpenWindows(), "Background DailyBonus PanelTop");
    Back();
    // Leaving the bonus page lets the next request through at once, while after the hidden windows
    // below it takes a little time.
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop RankUp");
    KelGUI::Hide(KelWindow::RankUp);
    RunSeconds(1);
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop RateGame");
    KelGUI::Hide(KelWindow::RateGame);
    RunSeconds(1);
    EXPECT_EQ(OpenWindows(), "Hangar Notification PanelTop") << "a window without a Close set must not stall the queue";
}

TEST_F(Pages, AnInstantRequestPassesTheQueueAndTheMatchMakerEmptiesIt) {
    EnterHangar();
    Request({KelWindow::RankUp});
    Request({KelWindow::Notification});
    Request({KelWindow::Invitation, true});
    // RankUp is being served and Notification waits behind it, so Invitation joins RankUp without
    // taking its turn.
    EXPECT_EQ(OpenWindows(), "Hangar Invitation PanelTop RankUp");
    Request({BKPage::MatchMaker});
    Back();
    // Notification was still waiting when the search began, and it does not appear after it, so
    // the queue was emptied.
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop");
    // A search called off from the choice of mode goes back to the hangar too.
    Request({BKPage::GameMode, true});
    Request({BKPage::MatchMaker, true});
    Back();
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop");
}

TEST_F(Pages, BackRetracesTheWayThroughTheStorageAndWaitsForTheLocker) {
    EnterHangar();
    for (const auto page : {BKPage::Loadout, BKPage::Storage, BKPage::WeaponModules}) Request({page, true});
    // While the locker is up, Back is dropped and not kept for later: after the unlocking the
    // first step leads to Storage, one page back and not two.
    Raise(KelEvent::LockUI, {true});
    Back();
    EXPECT_EQ(Manager().CurrentPage(), BKPage::WeaponModules);
    Raise(KelEvent::LockUI, {false});
    for (const auto page : {BKPage::Storage, BKPage::Loadout, BKPage::Hangar}) {
        Back();
        EXPECT_EQ(Manager().CurrentPage(), page);
    }
}

TEST_F(Pages, BackWaitsForTheHangarsNewMapThoughTheLockerWentEarlier) {
    EnterHangar();
    Request({BKPage::Donation, true});
    // A bought VIP changes the hangar's map, and the purchase's own answer lifts the lock before the map is there.
    Raise(KelEvent::ChangingHangarMap);
    // Lifting the lock is not enough, because the map's change holds Back by itself until the map
    // is loaded.
    Raise(KelEvent::LockUI, {false});
    Back();
    EXPECT_EQ(Manager().CurrentPage(), BKPage::Donation);
    LoadMap("Hangar");
    Back();
    EXPECT_EQ(Manager().CurrentPage(), BKPage::Hangar);
}

TEST_F(Pages, AStorePurchaseAskedOverAnotherBoxIsAskedWhenThatOneCloses) {
    EnterHangar();
    Raise(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                            .title = "UI_MB_Experience_Title",
                                                            .text = "UI_MB_Experience_Text",
                                                            .accept = "UI_OK"}));
    // The purchase locks the screen before it asks, and the box that was there first stays above the lock to be answered.
    Raise(KelEvent::LockUI, {true});
    Raise(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::LocalStorePurchase,
                                                            .title = "UI_MB_LocalStore_Title",
                                                            .text = "UI_MB_LocalStore_Text",
                                                            .accept = "UI_MB_Buy",
                                                            .cancel = "UI_Cancel"}));
    EXPECT_GT(KelGUI::GetWindowSiblingIndex(KelWindow::MessageBox), KelGUI::GetWindowSiblingIndex(KelWindow::Locker));
    // This answers the first box. The purchase has waited behind it and gets its turn within the
    // next second.
    Play("click \"OK\"");
    RunSeconds(1);
    EXPECT_TRUE(Manager().WindowExists(KelWindow::MessageBox));
    // The lock is still on, so the second box must also come above the locker, or it could not be
    // answered.
    EXPECT_GT(KelGUI::GetWindowSiblingIndex(KelWindow::MessageBox), KelGUI::GetWindowSiblingIndex(KelWindow::Locker));
}

TEST_F(Pages, BackClosesAnotherPlayersCardOverTheRatings) {
    EnterHangar();
    Request({BKPage::Rating});
    // The card opens over the ratings and does not replace them, so one step back must take away
    // the card alone.
    Request({BKPage::Stat, true});
    EXPECT_EQ(OpenWindows(), "PanelTop Rating Stat");
    Back();
    EXPECT_EQ(OpenWindows(), "PanelTop Rating");
    EXPECT_EQ(Manager().CurrentPage(), BKPage::Rating);
}

TEST_F(Pages, TheCrewPageIsOnlyANotice) {
    EnterHangar();
    Request({BKPage::Crew});
    EXPECT_EQ(OpenWindows(), "Hangar MessageBox PanelTop");
    // The request opens a box and leaves the page alone, so there is nothing to step back from.
    EXPECT_EQ(Manager().CurrentPage(), BKPage::Hangar);
}

TEST_F(Pages, TheMapLoaderReplacesEverythingAppearsOnceAndGoesAtTheNextRequest) {
    EnterHangar();
    Raise(KelEvent::LockUI, {true});
    // The hangar's own windows have announced themselves already, and the count below is meant for
    // the loader alone.
    heard.messages.clear();
    Raise(KelEvent::LoadMapResponse, {Resources::Current().Load<IMapEntity>("Entities/Maps/Depot")});
    // The top panel and the locker go as well, not just the page's windows.
    EXPECT_EQ(OpenWindows(), "MapLoader");
    ASSERT_EQ(heard.messages[Message::WindowAppeared].size(), 1U);
    EXPECT_EQ(heard.messages[Message::WindowAppeared][0].Get<KelWindow>(), KelWindow::MapLoader);

    // Back has nowhere to go while the map loads.
    Back();
    EXPECT_EQ(OpenWindows(), "MapLoader");

    Raise(KelEvent::MessageBox,
          PackEvent(MessageBoxMessage{
              .type = MessageBoxType::Notification, .title = "Lost", .text = "The link is down.", .accept = "UI_OK"}));
    Play("click \"OK\"");
    // Answering the box does not end the loader's stay; the next layout request does.
    Request({BKPage::Hangar});
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop");
}

TEST_F(Pages, TheMapLoaderStaysOverAWindowThatOpensAndUnderTheBoxToAnswer) {
    EnterHangar();
    Raise(KelEvent::LoadMapResponse, {Get<ISceneManager>().BattleMaps().front()});
    Raise(KelEvent::MessageBox,
          PackEvent(MessageBoxMessage{
              .type = MessageBoxType::Notification, .title = "Lost", .text = "The link is down.", .accept = "UI_OK"}));
    // Shown, not laid out: any layout request ends the map loader.
    Manager().Show(KelWindow::RankUp, {});
    RunFrames(2);
    ASSERT_TRUE(Manager().WindowExists(KelWindow::RankUp));
    const auto place = [](KelWindow window) { return Manager().GetWindowSiblingIndex(window); };
    // The three must lie in this order from back to front: the window, the loader, the box. RankUp
    // was shown last and still goes below the loader.
    EXPECT_GT(place(KelWindow::MapLoader), place(KelWindow::RankUp));
    EXPECT_GT(place(KelWindow::MessageBox), place(KelWindow::MapLoader));
}

TEST_F(Pages, EscOutsideABattleAsksToQuitUnlessAControlOfTheScreenTakesIt) {
    EnterHangar();
    Request({BKPage::Loadout, true});
    RunSeconds(1);
    input->Press(ButtonKey::Esc);
    // The next line reads the last event, so the test must stop here if there is none.
    ASSERT_FALSE(heard.events[KelEvent::MessageBox].empty());
    const auto box = UnpackEvent<MessageBoxMessage>(heard.events[KelEvent::MessageBox].back());
    EXPECT_EQ(box.type, MessageBoxType::Quit);
    EXPECT_EQ(box.title, "UI_QuitTheGame");
    EXPECT_EQ(Manager().CurrentPage(), BKPage::Loadout) << "Esc is no step back";
    // The box needs time to open before it can take the second Esc.
    RunSeconds(1);
    const auto asked = heard.events[KelEvent::MessageBox].size();
    input->Press(ButtonKey::Esc);
    RunSeconds(1);
    EXPECT_EQ(heard.events[KelEvent::MessageBox].size(), asked) << "the box's own answer takes Esc, and nothing asks again";
    // The second Esc closed the box and left the page as it was.
    EXPECT_EQ(OpenWindows(), "Loadout PanelTop");
}

TEST_F(Pages, InBattleTabAndEscSwapTheMenusAndTheCursor) {
    // The loader is hidden first, because the checks below compare against an empty screen.
    KelGUI::Hide(KelWindow::Loader);
    LoadMap("Depot");
    input->Press(ButtonKey::Tab);
    EXPECT_EQ(OpenWindows(), "") << "keys wait for the first unit selection";

    // The cause decides whether the table may be closed. The same Tab is refused while the first
    // choice is due and works once the cause is the player's own input.
    System<WindowStatics>().unitSelectionCause = WindowShowCause::UnitSelectionFirst;
    Request({KelWindow::UnitSelection});
    input->Press(ButtonKey::Tab);
    EXPECT_EQ(OpenWindows(), "UnitSelection") << "a choice that is due cannot be closed";
    EXPECT_FALSE(input->isCursorLocked);
    System<WindowStatics>().unitSelectionCause = WindowShowCause::UserInput;
    input->Press(ButtonKey::Tab);
    EXPECT_EQ(OpenWindows(), "");
    EXPECT_TRUE(input->isCursorLocked);
    input->Press(ButtonKey::Tab);
    // Only the press toggles the table. If the release counted too, one tap would open it and
    // close it again.
    input->Event(Message::Button, ButtonMessage{.key = ButtonKey::Tab, .mode = ButtonMode::Up}.ToParameters());
    EXPECT_EQ(OpenWindows(), "UnitSelection") << "letting the key go keeps the table";
    input->Press(ButtonKey::Tab);
    EXPECT_EQ(OpenWindows(), "");

    Raise(KelEvent::Button, {ButtonKey::Spectator});
    // The reference is kept over both presses of Esc, as the settings switch this view off and on
    // again and do not destroy it.
    const KelView& teams = KelGUI::GetWindowController(KelWindow::BattleTeams)->View();
    input->Press(ButtonKey::Esc);
    RunSeconds(1);
    EXPECT_TRUE(KelGUI::WindowExists(KelWindow::Settings));
    EXPECT_FALSE(teams.IsEnabled());
    input->Press(ButtonKey::Esc);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::Settings));
    EXPECT_TRUE(teams.IsEnabled());
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::BattleEquipment)) << "a spectator stays one";

    LoadMap("Hangar");
    EXPECT_FALSE(BKGUEManager::IsBattle());
    // Loading the hangar's map ends the battle but opens no windows, since no page has been
    // requested yet.
    EXPECT_EQ(OpenWindows(), "");
}

TEST_F(Pages, TheDeveloperKeysNeedTheDebugFlagAndAFreeKeyboard) {
    const auto build = std::make_shared<FakeBuild>();
    Container::Project().Bind<IDevelopmentData>().ToInstance(build);
    // The manager already exists, so it has to be injected again to take the build bound above.
    Manager().Inject(Container::Project());
    EnterHangar();
    // These presses come before the debug flag is set and must open nothing. The check after the
    // field covers them too.
    Play("key 8\nkey 9");
    build->isDebug = true;
    Place(R"({"base": "UI/Items/Common/Input"})");
    // The 8 goes into the focused field, and Escape lets the keyboard go, so the 9 further down
    // works as a developer key.
    Play("click Field\nkey 8\nkey Escape");
    EXPECT_EQ(OpenWindows(), "Hangar PanelTop");
    Play("key 9");
    EXPECT_EQ(OpenWindows(), "ClanAward Hangar PanelTop");
}

TEST_F(Pages, ABankTabLeftWithoutProductsOpensTheBankAnew) {
    ASSERT_FALSE(Get<IBank>().Empty()) << "the catalogue always sells something, so the bank never opens onto nothing";
    EnterHangar();
    Request({BKPage::Donation, true});
    // The event arrives while the bank's page is open, and the same two windows must stand there
    // afterwards.
    Raise(KelEvent::NoMoreBankItems);
    EXPECT_EQ(OpenWindows(), "PanelTop Shop");
}

TEST_F(Pages, InBattleEscLeavesTheSettingsThoughTheHudEditorIsOpen) {
    Manager().Hide(KelWindow::Loader);
    LoadMap("Depot");
    Request({KelWindow::UnitSelection});
    // Tab closes the selection, and the spectator's button then leaves the battle without a menu,
    // so that Esc opens the settings.
    input->Press(ButtonKey::Tab);
    Raise(KelEvent::Button, {ButtonKey::Spectator});
    input->Press(ButtonKey::Esc);
    RunSeconds(1);
    Raise(KelEvent::ShowCustomization, {true});
    ASSERT_TRUE(Manager().WindowExists(KelWindow::Settings));
    ASSERT_TRUE(Manager().WindowExists(KelWindow::BattleDrag));
    // Two windows are open now, and Esc has to reach the settings although the editor was opened
    // after them.
    input->Press(ButtonKey::Esc);
    RunSeconds(1);
    EXPECT_FALSE(Manager().WindowExists(KelWindow::Settings));
}

TEST_F(Pages, AWideScreenNeedsNoBackdrop) {
    // The object is gone after the next frame, and the change of resolution that follows must cope
    // without it. At 2560 by 1080 the screen is wider, about 2.37 to 1, than the 1.78 to 1 of 1920
    // by 1080.
    World::Current().FindComponent<Loader3D>()->Owner().Destroy();
    RunFrames(1);
    EXPECT_NO_THROW(Raise(KelEvent::ResolutionChanged, KelParams::New(KelResolutionParams({2560, 1080}, {1920, 1080}))));
}

}  // namespace
}  // namespace Testing
