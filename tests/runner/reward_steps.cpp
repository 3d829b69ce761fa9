#include "app/app.h"
#include "backend/game_server.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/economy/task.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

std::int64_t Silver(Playthrough& play) {
    return play.Get<IProfile>().Balance().Silver();
}

std::int64_t Experience(Playthrough& play) {
    return play.Get<IProfile>().LevelCalculator().Expa();
}

void NoteProfile(Playthrough& play, const Arguments&) {
    play.notes["silver"] = Silver(play);
    play.notes["experience"] = Experience(play);
}

/// "expect overall figure NAME above N": the player's figures over all his battles, which his card shows.
void ExpectOverallFigure(Playthrough& play, const Arguments& arguments) {
    const auto& figures = play.Get<IBattleStatistics>().OverallBattleStats();
    const std::string& name = arguments.Text(0);
    const std::uint64_t figure = figures.Contains(name) ? figures.At(name) : 0;
    Require(static_cast<double>(figure) > arguments.Number(2), fmt::format("{} is {}", name, figure));
}

/// Notes the silver alone, so that the experience noted before still counts the ranks crossed since.
void NoteSilver(Playthrough& play, const Arguments&) {
    play.notes["silver"] = Silver(play);
}

/// The screen shows by how much "silver" or "experience" has risen since the profile was noted.
void ExpectGainShown(Playthrough& play, const Arguments& arguments) {
    const std::string& what = arguments.Text(0);
    const std::int64_t gain = (what == "silver" ? Silver : Experience)(play)-play.notes.at(what);
    Require(gain > 0, "it has not risen");
    play.Play(fmt::format("expect text \"{}\"", what == "silver"
                                                    ? KelTools::CurrencyFormat(gain)
                                                    : fmt::format("+{} experience", KelTools::CurrencyFormat(gain))));
}

/// The experience that makes the rank has risen since the profile was noted.
void ExpectExperienceGained(Playthrough& play, const Arguments&) {
    Require(Experience(play) > play.notes.at("experience"), "it has not risen");
}

/// The silver has risen by exactly so much since the profile was noted.
void ExpectSilverGained(Playthrough& play, const Arguments& arguments) {
    const std::int64_t gain = Silver(play) - play.notes.at("silver");
    Require(gain == static_cast<std::int64_t>(arguments.Number(0)), fmt::format("it has risen by {}", gain));
}

/// The daily bonus, where it is due now.
void CollectDailyBonus(Playthrough& play, const Arguments&) {
    play.Play("wait 1");
    if (KelGUI::WindowExists(KelWindow::DailyBonus)) play.Play("wait 0.5\nclick \"Collect\"\nwait no window DailyBonus\nwait 1");
}

/// Each rank that the experience gained since the note has crossed brings its window, collected here; no rank, no window.
/// A day's bonus that comes before any of them is collected. The first window is pictured under the name given, if any.
void CollectRankUps(Playthrough& play, const Arguments& arguments) {
    const LevelCalculator& levels = play.Get<IProfile>().LevelCalculator();
    const int ranks = levels.Level() - levels.GetLevelFromExpa(static_cast<int>(play.notes.at("experience")));
    if (ranks <= 0) return play.Play("wait 2\nexpect no window RankUp");
    for (int rank = 0; rank < ranks; ++rank) {
        // The day's bonus can come before any of the ranks, and those after it wait until it is collected.
        const IPageManager& pages = play.Get<IPageManager>();
        play.RunUntil([&] { return pages.WindowExists(KelWindow::RankUp) || pages.WindowExists(KelWindow::DailyBonus); });
        if (!pages.WindowExists(KelWindow::RankUp)) CollectDailyBonus(play, arguments);
        play.Play("wait window RankUp\nwait 1");
        if (rank == 0 && arguments.Count() > 0) play.Play("shot " + arguments.Text(0));
        play.Play("click \"Collect\"\nwait no window RankUp\nwait 0.5");
    }
}

void ExpectProfileAsNoted(Playthrough& play, const Arguments&) {
    Require(Silver(play) == play.notes.at("silver") && Experience(play) == play.notes.at("experience"),
            fmt::format("it has {} silver and {} experience", Silver(play), Experience(play)));
}

/// The card number in the calendar of the first task that is done, or 0.
int DoneTaskCard(Playthrough& play) {
    const auto& tasks = play.Get<ITaskManager>().ActiveTasks();
    const auto done = std::ranges::find(tasks, Status::Completed, &ITask::Status);
    return done == tasks.end() ? 0 : static_cast<int>(done - tasks.begin()) + 1;
}

bool IsTaskDone(Playthrough& play) {
    return DoneTaskCard(play) > 0;
}

/// Presses the action of the task that is done, and notes its card for "click noted task".
void ClickDoneTask(Playthrough& play, const Arguments&) {
    const int card = DoneTaskCard(play);
    Require(card > 0, "no task is done");
    play.notes["task"] = card;
    play.Play(fmt::format("click Cards/Task#{}/Action", card));
}

void ClickNotedTask(Playthrough& play, const Arguments&) {
    play.Play(fmt::format("click Cards/Task#{}/Action", play.notes.at("task")));
}

/// The noted card's task has been paid, and no text on the card offers to collect it.
void ExpectNotedTaskCollected(Playthrough& play, const Arguments&) {
    const auto card = static_cast<std::size_t>(play.notes.at("task"));
    const auto& tasks = play.Get<ITaskManager>().ActiveTasks();
    Require(card <= tasks.size() && tasks[card - 1]->Status() == Status::Awarded, "its reward has not been taken");
    // The card as "Cards/Task#N" finds it: the Nth card below the cards that are shown.
    World& world = play.Game().GetWorld();
    std::vector<SceneObject*> tops{&world.PersistentScene().Top()};
    for (const auto& scene : world.Scenes()) tops.push_back(&scene->Top());
    std::vector<SceneObject*> shownCards;
    for (SceneObject* top : tops) {
        for (SceneObject* cards : top->Subtree(Search::ActiveOnly)) {
            if (cards->Name() != "Cards") continue;
            for (SceneObject* each : cards->Subtree(Search::ActiveOnly)) {
                if (each->Name() == "Task") shownCards.push_back(each);
            }
        }
    }
    Require(card <= shownCards.size(), "its card is not shown");
    const std::string collect = KelGUI::Localize("UI_Task_ReceiveReward");
    for (const VisibleText& text : world.Get<CanvasSystem>().VisibleTexts()) {
        Require(!text.text->Owner().IsInside(*shownCards[card - 1]) || text.content != collect, "its card still offers it");
    }
}

/// The noted card holds a task that has yet to be done.
void WaitNotedTaskNew(Playthrough& play, const Arguments&) {
    const auto isNew = [&] {
        const auto& tasks = play.Get<ITaskManager>().ActiveTasks();
        const auto card = static_cast<std::size_t>(play.notes.at("task"));
        return card <= tasks.size() && tasks[card - 1]->Status() == Status::InProgress;
    };
    Require(play.RunUntil(isNew), "it holds the old one");
}

/// The offer of rewards for videos that follows a battle's result, closed where it comes.
void CloseVideoOffers(Playthrough& play) {
    constexpr float kOfferPatience = 2;
    if (play.RunUntil([] { return KelGUI::WindowExists(KelWindow::AdvertisingModule); }, kOfferPatience))
        play.Play("wait 0.5\nclick AdvertisingModule/Panel/Close\nwait no window AdvertisingModule");
}

/// Plays whole battles from the hangar to their result until one completes a daily task, which takes more than one on
/// some seeds. A battle that completes none is followed back to the hangar past its rank and bonus windows.
void FightUntilTaskDone(Playthrough& play, const Arguments&) {
    constexpr int kMostBattles = 4;
    for (int battle = 1;; ++battle) {
        NoteProfile(play, Arguments(""));
        play.Play(R"(click Hangar/Battle
wait 0.6
click "Find a battle"
wait window UnitSelection
wait 0.5
click Choose
wait window PlayersLoading
wait no window PlayersLoading
fight to the end
wait window EndBattle
wait 1
click Return
wait window BattleResult
wait 4)");
        if (IsTaskDone(play)) return;
        Require(battle < kMostBattles, fmt::format("{} battles have completed no task", battle));
        play.Play("click Continue");
        CloseVideoOffers(play);
        CollectRankUps(play, Arguments(""));
        CollectDailyBonus(play, Arguments(""));
        play.Play("wait window Hangar\nwait 0.5");
    }
}

/// `server nears task ACTION`: the server makes the first of the day's tasks one of that action, a single deed short of done.
/// The game learns it when it next reads the whole profile.
void ServerNearsTask(Playthrough& play, const Arguments& arguments) {
    const int me = play.Get<IProfile>().ID();
    Backend::GameServer* server = play.Game().EmbeddedServer();
    Require(server != nullptr, "the game runs without a server of its own");
    server->Requests().Run("", "", [&](Backend::Call& call) {
        Engine::Json& task = call.FindPlayer(me)->profile["DailyTasks"]["tasks"]["0"];
        task["action"] = arguments.Text(0);
        task["condition"] = "AnyBattles";
        task["progress"] = std::as_const(task)["amount"].AsInt() - 1;
        task["isRewardReceived"] = false;
    });
}

}  // namespace

Steps RewardSteps() {
    return {
        {"note profile", NoteProfile},
        {"expect overall figure", ExpectOverallFigure},
        {"note silver", NoteSilver},
        {"expect gain shown", ExpectGainShown},
        {"expect silver gained", ExpectSilverGained},
        {"expect experience gained", ExpectExperienceGained},
        {"expect profile as noted", ExpectProfileAsNoted},
        {"collect rank ups", CollectRankUps},
        {"collect daily bonus if due", CollectDailyBonus},
        {"fight until a task is done", FightUntilTaskDone},
        {"click done task", ClickDoneTask},
        {"click noted task", ClickNotedTask},
        {"expect noted task collected", ExpectNotedTaskCollected},
        {"wait noted task new", WaitNotedTaskNew},
        {"server nears task", ServerNearsTask},
    };
}

}  // namespace Testing
