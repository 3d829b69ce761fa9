/*
 * Tests the panels of the clan window as a player sees them who has just founded a clan. SetUp
 * founds it through the web page and dismisses the first coach, and OpenTab does the same for the
 * coach of each tab. The tests then drive the panels by script, send refreshes under open popups,
 * and listen on the event and message buses to count sounds, gifts and tab changes.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clan_refresh_message.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/clans/clan_bonus_popups.h"
#include "game/menus/clans/clans_fees.h"
#include "game/menus/clans/clans_research.h"
#include "game/menus/clans/wnd_clans.h"
#include "game/ui_framework/core/kel_manager.h"
#include "support/bus_recorder.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

/// The commander of a clan just founded on the clan page, in the clan window.
class ClanPanels : public Testing::HangarTest {
protected:
    // The clan window opens only for a member, so the first "open clans" ends in a message box.
    // The clan is then founded on the page, and the second "open clans" brings the window with its
    // coach of two steps.
    void SetUp() override {
        HangarTest::SetUp();
        Play(R"(seed rivals
seed wallet 60000 600
open clans
wait window MessageBox
click "Create"
wait no window MessageBox
on the page send /public/clan/found name "Owls"
open clans
wait window Clans
click TutorialClans/Catcher
click TutorialClans/Catcher
wait no window TutorialClans)");
    }

    /// Opens a tab for the first time, past each step of its coach.
    void OpenTab(int position, int steps = 1) {
        // Works once for each tab: it waits for the coach, which comes only on the first visit.
        // The number of steps must match the tab's coach, such as two for tab 2.
        Play(fmt::format("click Tabs/TabClans#{}\nwait window TutorialClans", position));
        for (int step = 0; step < steps; ++step) Play("click TutorialClans/Catcher\nwait 0.3");
        Play("wait no window TutorialClans\nwait 0.5");
    }

    template <class T>
    static T& Panel(const std::string& name) {
        return *Part(KelWindow::Clans, name).GetComponent<T>();
    }

    // Sends the clan that the player already has, so the panels redraw although nothing in it has
    // changed.
    void Refresh() { Raise(KelEvent::ClanRefresh, PackEvent(ClanRefreshMessage{.clan = Get<IProfile>().Clan()})); }
};

TEST_F(ClanPanels, ARefreshLeavesTheCommonFeeThatTheOpenPopupEdits) {
    OpenTab(5);
    Play("click PanelFees/Summary/CommonFee\nwait text \"Max 60%\"");
    auto& fees = Panel<ClansFees>("PanelFees");
    // Arrives while the popup is open and must not end the editing; the second refresh, after
    // Cancel, must not bring it back.
    Refresh();
    EXPECT_TRUE(fees.EditsCommonFee());
    Play("expect text \"Max 60%\"\nclick PanelFees/Change/Box/Cancel\nwait no text \"Max 60%\"");
    Refresh();
    EXPECT_FALSE(fees.EditsCommonFee());
}

TEST_F(ClanPanels, ARefreshLeavesTheBonusPickedInTheOpenReplacementAndTheFirstTileIsShownAtOnce) {
    OpenTab(4);
    auto& research = Panel<ClansResearch>("PanelResearch");
    // No tile has been clicked yet, so the panel itself must have picked the first one.
    ASSERT_TRUE(research.CurrentItem());
    EXPECT_EQ(research.CurrentItem()->ID(), 180);
    Play("click PanelResearch/Tiles/CurrentBonus\nwait text \"Drill\"\nclick PanelResearch/Details/Action\nwait text \"Replace "
         "the "
         "bonus\"\nwait 0.5\nclick PanelResearch/Replace/Box/Scroll/ClanItemReplace#3\nwait text \"Bulwark\"");
    auto& replace = Panel<ClansReplace>("Replace");
    // The third bonus in the list, 402, is picked but not confirmed, so it exists only in the
    // popup and a careless redraw would lose it.
    Refresh();
    ASSERT_TRUE(replace.NewBonus());
    EXPECT_EQ(replace.NewBonus()->ID(), 402);
}

/// The sounds that the screens ask for.
class SoundRequests final : public virtual IKelEventHandler {
public:
    // Subscribes for exactly as long as the object lives, so the manager is not left with a
    // listener that is gone.
    SoundRequests() { KelManager::AddSubscriber(*this); }
    ~SoundRequests() override { KelManager::RemoveSubscriber(*this); }
    void KelEventHandler(KelEvent e, const KelParams& param) override {
        // Repeats are kept, so a button that played its sound twice would show as an extra entry.
        if (e == KelEvent::SoundRequestUI) ids.push_back(param.Int());
    }

    std::vector<int> ids;
};

TEST_F(ClanPanels, TheContributionButtonsPlayTheirOwnSoundsOnceAndTheBoxesTakeTheWidthOfTheirAmount) {
    OpenTab(3);
    Play("click PanelCoffers/Card/Btn1\nwait text \"Give to the clan\"\nwait 0.5");
    // Created only after the popup is open, so the sounds of getting there are not counted. The
    // two clicks must then give two entries.
    SoundRequests heard;
    Play("click PanelCoffers/Contribute/Box/GoldPlus\nwait 0.3\nclick PanelCoffers/Contribute/Box/SilverMinus\nwait 0.3");
    EXPECT_EQ(heard.ids, (std::vector<int>{20, 20}));

    Engine::SceneObject& text = Part(KelWindow::Clans, "TextGold");
    Engine::Text& amount = *text.FindDescendant("Value")->GetComponent<Engine::Text>();
    Engine::SceneObject& box = Part(KelWindow::Clans, "InputGold");
    Engine::SceneObject& field = *box.FindDescendant("Field");
    constexpr float kNarrowest = 120;
    // The long amount is wider than the minimum of 120 and the "1" is narrower. The text takes its
    // own width both times, but the box and its field never go below 120.
    for (const char* shown : {"123 456 789 012 345", "1"}) {
        amount.SetContent(shown);
        RunSeconds(0.1f);
        const float width = std::ceil(amount.PreferredWidth());
        EXPECT_FLOAT_EQ(text.GetComponent<Engine::RectTransform>()->Width(), width) << shown;
        EXPECT_FLOAT_EQ(box.GetComponent<Engine::RectTransform>()->Width(), std::max(width, kNarrowest)) << shown;
        EXPECT_FLOAT_EQ(field.GetComponent<Engine::RectTransform>()->Width(), std::max(width, kNarrowest)) << shown;
    }
    // Makes sure that the long amount really exceeds the minimum; otherwise both rounds would test
    // the same branch.
    EXPECT_GT(std::ceil(amount.PreferredWidth("123 456 789 012 345")), kNarrowest);
}

TEST_F(ClanPanels, WithNoGoldTheFirstStepOfItsSliderOpensGiveAndPaysNothing) {
    OpenTab(3);
    Play("seed wallet 60000 0\nclick PanelCoffers/Card/Btn1\nwait text \"Give to the clan\"\nwait 0.5");
    Testing::BusRecorder heard;
    Get<IUI>().AddSubscriber(heard);
    Play("click PanelCoffers/Contribute/Box/GoldPlus\nwait 0.3\nclick PanelCoffers/Contribute/Box/Send\nwait 0.3");
    Get<IUI>().RemoveSubscriber(heard);
    std::vector<std::vector<CurrencyValue>> gifts;
    for (const auto& action : heard.Of(Message::ClanAction)) {
        const auto clan = Unpack<ClanActionMessage>(action);
        // A gift that carries no prices becomes an empty list, which differs from the expected
        // single entry of 0 gold, so the two cannot be confused.
        if (clan.action == ClanAction::Contribute) gifts.push_back(clan.prices.value_or(std::vector<CurrencyValue>{}));
    }
    const std::vector<std::vector<CurrencyValue>> nothing = {{CurrencyValue(CurrencyType::Gold, 0)}};
    EXPECT_EQ(gifts, nothing);
}

TEST_F(ClanPanels, NoPanelDrawsAClanThatThePlayerHasLeft) {
    // Each panel is opened before leaving, so that all of them have been built and could still try
    // to draw the clan. Leaving must close the window and clear the clan from the profile.
    for (const int tab : {3, 4, 5}) OpenTab(tab);
    OpenTab(2, 2);
    Play("click PanelCommon/Card/Btn4\nwait text \"Leave the clan\"\nclick "
         "PanelCommon/Leave/Box/Confirm\nwait no window Clans\nwait window Hangar");
    EXPECT_FALSE(Get<IProfile>().Clan());
}

TEST_F(ClanPanels, OpeningTheWindowChangesToTheTournamentOnce) {
    // SetUp leaves the window open, so it is closed first; the recorder then hears one complete
    // opening from its start.
    Play("click Clans/Top/BackButton\nwait no window Clans\nwait window Hangar");
    Testing::BusRecorder heard;
    Get<IUI>().AddSubscriber(heard);
    Play("open clans\nwait window Clans\nwait 1.5");
    Get<IUI>().RemoveSubscriber(heard);
    int changes = 0;
    for (const auto& action : heard.Of(Message::ClanAction)) {
        const auto clan = Unpack<ClanActionMessage>(action);
        if (clan.action == ClanAction::TabChanged) ++changes;
    }
    EXPECT_EQ(changes, 1);
}

TEST_F(ClanPanels, ASetUpWithoutLeagueTablesLeavesTheTournamentsTimeCounting) {
    Engine::SceneObject& top = Part(KelWindow::Clans, "Top");
    Engine::Text& left = *top.FindDescendant("Value1")->GetComponent<Engine::Text>();
    const std::string shown = left.Content();
    // An empty text would make the comparison at the end hold for a window that shows no time at
    // all.
    ASSERT_FALSE(shown.empty());
    top.GetComponentInParent<WndClans>()->Setup(KelParams());
    // Clearing the text proves that the refresh writes it again. No time runs in between, so it
    // must read as it did before the empty set-up.
    left.SetContent("");
    Refresh();
    EXPECT_EQ(left.Content(), shown);
}

}  // namespace
}  // namespace Orv
