/*
 * Tests the window that follows a battle, from the arithmetic of its experience bar to its tabs,
 * buttons and credit lines, and the progress lines of the tasks window. Most cases skip the
 * battle: ShowResult plants the experience before and after, builds a summary of fixed amounts and
 * opens the window on it, and ShowTab and Bar then work on that open window. One case fights a
 * duel instead and compares the window with the profile. The window animates, so what a test reads
 * depends on how many seconds it has run.
 */
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/economy/task.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/hud/battle_window_setups.h"
#include "game/contracts/profile/i_profile.h"
#include "game/hud/results/experience_ladder.h"
#include "game/social/platform/social_settings.h"
#include "game/ui_framework/tools/kel_format.h"
#include "support/battle_fixture.h"
#include "window_texts.h"

namespace Testing {
namespace {

using namespace Orv;
using testing::ElementsAre;

/// The profile has no setters for what only the server changes.
template <class T>
T& Editable(const T& part) {
    // Writing through the result is defined only while the object behind the reference was not
    // itself declared const.
    return const_cast<T&>(part);
}

class Results : public BattleTest {
protected:
    /// The result of a battle that awarded 1 000 silver, with 30 for ammunition and, in a clan, a fee of 97.
    void ShowResult(int previousExp, int exp) {
        // The summary is built from the player list, so a player has to be in a room first. A test
        // that calls this twice, or has already started a battle, keeps the room it has.
        if (!Get<IPlayerListInfo>().MyPlayer()) EnterRoom();
        // Both values must be in place before the window opens, because the gain it shows is their
        // difference: 250 and then 1207 read as "+957 experience".
        System<KeyValueStore>().SetInt("Exp_Previous", previousExp);
        Editable(Get<IProfile>().LevelCalculator()).SetExperience(exp);
        const auto summary = std::make_shared<StatisticsSummary>(BattleResult::Victory, Get<IProfile>(), Get<IPlayerListInfo>());
        const auto silver = [](int amount) {
            return BattleAccount::Values{{CurrencyType::Silver, amount}, {CurrencyType::Gold, 0}};
        };
        // The last amount is the total of the others that count: 1000 - 30 - 97 = 873. Both sets
        // are equal, so a test reads the same figures whichever one the window takes.
        summary->normal = summary->premium = {silver(1000), silver(1000), silver(-30), silver(0), silver(-97), silver(873)};
        KelGUI::Kill({KelWindow::BattleResult, KelWindow::UnitSelection});
        KelGUI::Show(KelWindow::BattleResult, PackEvent(BattleResultSetup{.summary = summary, .battleId = 7}));
        // Enough for the window to open, but short enough that the bar still stands at the
        // previous experience.
        RunSeconds(0.5f);
    }

    void ShowTab(int tab) {
        KelGUI::Event(KelEvent::TabClicked, {tab});
        RunSeconds(0.3f);
    }

    // Looks up a widget of the experience block by name, so it serves the texts and rank keys as
    // well as the bars. Tests call it afresh for each reading, since ShowResult replaces the
    // window.
    static KelWidget& Bar(const std::string& widget) {
        return *WindowOf(KelWindow::BattleResult).Owner().Find("Personal/Experience")->GetComponent<KelView>()->GetWidget(widget);
    }
};

TEST(ExperienceLadder, PlacesExperienceOnItsStepAndFillsTheLast) {
    const ExperienceLadder ladder{LevelCalculator()};
    // Levels 2, 3 and 4 begin at 500, 914 and 1 500.
    const std::tuple<int, int, float> cases[] = {{0, 0, 0}, {250, 0, 0.5f}, {500, 1, 0}, {1207, 2, 0.5f}, {2'000'000'000, 35, 1}};
    // Steps count from zero. 250 is half of the 500 that step 0 takes, and 1207 is (1207 - 914) /
    // (1500 - 914) = 293 / 586, half of step 2. Exactly 500 already belongs to step 1 and fills
    // none of it, while an amount far past the last level stays on step 35 with a full bar.
    for (auto [exp, step, fraction] : cases) {
        EXPECT_EQ(ladder.StepOf(exp), step) << exp;
        EXPECT_FLOAT_EQ(ladder.Fraction(step, exp), fraction) << exp;
    }
}

TEST_F(Results, TheBarWaitsAndThenFillsLevelByLevel) {
    ShowResult(250, 1207);
    EXPECT_FLOAT_EQ(Bar("BarDelta").FillAmount(), 0.5f);
    EXPECT_EQ(Bar("Rank1").Key(), "UI_NameRank_0");
    EXPECT_EQ(Bar("Gain").Text(), "+957 experience");
    // By now the bar has climbed from step 0 to step 2. The old 250 lies below that step, so "Bar"
    // is empty and "BarDelta" alone shows the 293 of 586.
    RunSeconds(6);
    EXPECT_EQ(Bar("Rank1").Key(), "UI_NameRank_2");
    EXPECT_FLOAT_EQ(Bar("Bar").FillAmount(), 0);
    EXPECT_FLOAT_EQ(Bar("BarDelta").FillAmount(), 0.5f);

    ShowResult(LevelCalculator().ExperienceForLevel(35), 2'000'000'000);
    RunSeconds(7);
    EXPECT_FLOAT_EQ(Bar("BarDelta").FillAmount(), 1);
}

TEST_F(Results, EachCreditLineKeepsItsOwnAmounts) {
    // The tab is chosen on each reading, because every ShowResult opens a new window.
    const auto lines = [this](const char* widget) {
        ShowTab(2);
        return TextsOf(KelWindow::BattleResult, KelItem::BattleResultCredits, widget);
    };
    // The summary carries the fee of 97 here too, but without a clan it gets no line, and the
    // total stays 873.
    ShowResult(0, 0);
    EXPECT_THAT(lines("Name"), ElementsAre("Battle award", "Ammunition", "Total"));
    EXPECT_THAT(lines("Value1"), ElementsAre("1 000", "-30", "873"));

    Editable(Get<IProfile>().Clan()) = std::make_shared<Clan>(Json::Object());
    ShowResult(0, 0);
    EXPECT_THAT(lines("Name"), ElementsAre("Battle award", "Ammunition", "Clan fee", "Total"));
    EXPECT_THAT(lines("Value3"), ElementsAre("1 000", "-30", "-97", "873"));
}

TEST_F(Results, MoneyAndExperienceRiseByWhatTheWindowShows) {
    StartDuel();
    IProfile& profile = Get<IProfile>();
    const auto silver = profile.Balance().Silver();
    // The server pays a battle by the time that its room ran: one of no time at all earns nothing.
    RunSeconds(61);
    // The death of the opposing player ends the duel, and the kill is credited to the own player,
    // hence the "Victory" below.
    Kill(Players().GetTeams()[OtherTeam(Get<IPlayerListInfo>().MyTeam())].front()->ID(), Me());
    Play("wait window EndBattle\n wait 1\n click Return\n wait window BattleResult\n expect text \"Victory\"\n expect pointer "
         "free");
    // The gain equals the whole experience only because this profile had none before the battle.
    EXPECT_EQ(Bar("Gain").Text(), fmt::format("+{} experience", profile.LevelCalculator().Expa()));

    // The script counts tabs from one, so Tab#3 is the tab that ShowTab(2) opens.
    Play("click PanelTop/Tab#3\n wait 0.3");
    const auto gain = profile.Balance().Silver() - silver;
    EXPECT_GT(gain, 0);
    // The last credit line is the total, which has to match what really reached the balance.
    EXPECT_EQ(TextsOf(KelWindow::BattleResult, KelItem::BattleResultCredits, "Value1").back(), KelTools::CurrencyFormat(gain));
    Play("click Continue\n wait no window BattleResult");
}

TEST_F(Results, ContinueIsDarkOnlyOnTheTasksTab) {
    ShowResult(0, 0);
    const KelView& proceed = *WindowOf(KelWindow::BattleResult).Owner().Find("Continue")->GetComponent<KelView>();
    // Tab 3 comes between the others, so the button must light up again after each dark spell; 7
    // to 1 is a change between two lit tabs.
    const std::pair<int, bool> cases[] = {{3, false}, {0, true}, {3, false}, {4, true}, {3, false}, {7, true}, {1, true}};
    for (const auto& [tab, isLit] : cases) {
        ShowTab(tab);
        EXPECT_EQ(proceed.IsEnabled(), isLit) << tab;
    }
}

TEST_F(Results, TheContinueButtonRisesForAMailOrFacebookPlayer) {
    /// A network that the player has signed in to.
    struct Network final : SocialService {
        bool IsInitialized() const override { return true; }
        const Orv::SocialNetworkInfo* SocialNetworkInfo() const override { return &info; }
        Orv::SocialNetworkInfo info;
    };
    ShowResult(0, 0);
    const Vec2 usual =
        WindowOf(KelWindow::BattleResult).Owner().Find("Continue")->GetComponent<RectTransform>()->AnchoredPosition();
    // If the usual place were already (0, 40), the cases that expect a rise would prove nothing.
    ASSERT_NE(usual, Vec2(0, 40));
    const std::pair<SocialPlatform, bool> cases[] = {
        {SocialPlatform::Vkontakte, false}, {SocialPlatform::Mail, true}, {SocialPlatform::Facebook, true}};
    // Holds the networks until the test ends, as the settings go on following those of earlier
    // rounds.
    std::vector<std::shared_ptr<Network>> networks;
    for (const auto& [platform, rises] : cases) {
        const auto& network = networks.emplace_back(std::make_shared<Network>());
        network->info = {platform, "Network"};
        // Following comes before the signals; emitted earlier, they would find no listener in the
        // settings.
        dynamic_cast<SocialSettings&>(Get<ISocialSettings>()).Follow(*network);
        network->InitializationFinished.Emit(*network, SocialInitializationState::Success);
        network->LoginSucceed.Emit(*network);
        ShowResult(0, 0);
        const auto& button = *WindowOf(KelWindow::BattleResult).Owner().Find("Continue")->GetComponent<RectTransform>();
        EXPECT_EQ(button.AnchoredPosition(), rises ? Vec2(0, 40) : usual) << EnumName(platform);
    }
}

TEST_F(Results, TheStatisticsShowThePlaceFirstAsItIs) {
    // Bots fill the teams once the battle starts, and a team in which nobody has dealt damage yet has no place.
    Get<ServerOptions>().isBotsEnabled = true;
    EnterRoom();
    ChooseFirstUnit();
    ASSERT_TRUE(AwaitStart());
    // With team mates present, a place of 0 means that none has been given, not that there is
    // nobody to compare with.
    ASSERT_GT(Get<IPlayerListInfo>().GetPlayersByTeam(Get<IPlayerListInfo>().MyTeam()).size(), 1);
    ASSERT_EQ(Get<IPlayerListInfo>().Pedestal(), 0);
    ShowResult(0, 0);
    ShowTab(2);
    const std::vector<std::string> values = TextsOf(KelWindow::BattleResult, KelItem::BattleResultStat, "Value");
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), "0");
}

TEST_F(Results, ATaskLineShowsAFractionNeedsNoRewardAndStaysAsTheWindowOpened) {
    StartDuel();
    // 2 of 8 fills a quarter of the bar. The record names no reward, so the "Value" text stays
    // empty.
    const Json record = Json::Parse(R"({"action": "Kill", "progress": 2, "amount": 8})").value();
    const auto task = std::make_shared<Task>(0, record);
    Editable(Get<IProfile>().DailyTasks()) = {task};
    KelGUI::Show(KelWindow::BattleTasks, {});
    RunSeconds(0.5f);
    const KelController& line = *WindowOf(KelWindow::BattleTasks).GetChild(KelItem::BattleTaskLine);
    EXPECT_FLOAT_EQ(line.GetWidget("Bar")->FillAmount(), 0.25f);
    EXPECT_EQ(line.GetWidget("Progress")->Text(), "2 / 8");
    EXPECT_EQ(line.GetWidget("Value")->Text(), "");

    // Changes the very task that the open line was made from; the line must go on reading "2 / 8"
    // and not "5 / 8".
    Editable(task->Progress()) = Clamper(5, 8);
    RunSeconds(2);
    EXPECT_EQ(line.GetWidget("Progress")->Text(), "2 / 8");
}

}  // namespace
}  // namespace Testing
