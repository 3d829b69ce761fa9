/*
 * Checks daily tasks in two places: the battle tracker, which counts deeds by itself, and the
 * tasks of the profile, which a TaskUpdate message has the server replace or pay. The message
 * names a slot, and the state of the task in it decides the outcome: an unfinished task is
 * replaced, a completed one is paid. Tests of the tracker build it from a few JSON fields, while
 * the others compare silver, free replacements and the task before and after the message.
 */
#include "backend/game_server.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/contracts/economy/i_task_manager.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/tasks/battle_task.h"
#include "game/profile/profile_fixture.h"
#include "game/server_link/http/manager.h"

namespace Orv {
namespace {

// Each call wraps a new task of its own, so what the tracker counts touches no task of the
// profile.
BattleTask Tracker(std::string_view action, int progress, int amount) {
    return BattleTask(
        std::make_shared<Task>(0, Json::Object({{"action", std::string(action)}, {"progress", progress}, {"amount", amount}})));
}

BattleEvent Deed(BattleEventType type, int consumableId = -1) {
    BattleEvent event(StatisticItem(StatisticParameter::UnitID, 0, StatisticItemType::Self, 1), type);
    event.data["consumableId"] = consumableId;
    return event;
}

class DailyTasks : public ProfileTest {
protected:
    /// Whether the task in the slot is another one afterwards.
    bool Replace(int slot) {
        // A task is told apart by its action. It is read before the message goes out, since the
        // slot may hold another task afterwards.
        const TaskAction before = Get<ITaskManager>().TaskInSlot(slot)->Action();
        Get<IUI>().Event(Message::TaskUpdate, {slot});
        RunSeconds(0.5f);
        return Get<ITaskManager>().TaskInSlot(slot)->Action() != before;
    }
};

TEST_F(DailyTasks, ATrackerCountsOnlyItsOwnDeedsAndLeavesTheTaskAlone) {
    BattleTask kills = Tracker("Kill", 1, 2);
    EXPECT_FALSE(kills.UpdateProgress(Deed(BattleEventType::Hit), {}));
    EXPECT_TRUE(kills.UpdateProgress(Deed(BattleEventType::Kill), {}));
    // One stored kill and one new one make 2 of 2. The task beneath still says 1, because the
    // tracker keeps its count apart from it.
    EXPECT_EQ(kills.Status(), Status::Completed);
    EXPECT_EQ(kills.Task().Progress().Current(), 1);

    // Nothing is installed here, so the currency of ammunition 7 cannot be told and the shot is
    // not counted.
    EXPECT_FALSE(Tracker("ShootSilver", 0, 9).UpdateProgress(Deed(BattleEventType::Shot, 7), {})) << "unknown ammunition";
    EXPECT_FALSE(Tracker("DebuffEnemy", 0, 9).UpdateProgress(Deed(BattleEventType::Hit, 7), {})) << "no debuff";

    BattleTask survival = Tracker("WinNotDie", 0, 1);
    // True means that the deed mattered to the tracker, not that it brought the task forward: a
    // death fails WinNotDie at once.
    EXPECT_TRUE(survival.UpdateProgress(Deed(BattleEventType::Death), {}));
    EXPECT_EQ(survival.Status(), Status::Failed);
}

TEST_F(DailyTasks, ShotsAndHitsCountByTheCurrencyOfTheAmmunitionThatTheUnitCarries) {
    const auto isAmmunition = [](const IConsumableEntity* each) { return each->EntityType() == EntityType::Ammunition; };
    const auto& all = Catalogue().Consumables();
    const auto silver = std::ranges::find_if(all, [&](auto* each) { return isAmmunition(each) && !each->IsGolden(); });
    const auto gold = std::ranges::find_if(all, [&](auto* each) { return isAmmunition(each) && each->IsGolden(); });
    // Both searches must succeed before their iterators are dereferenced below, hence ASSERT
    // rather than EXPECT.
    ASSERT_NE(silver, all.end());
    ASSERT_NE(gold, all.end());
    const int silverId = (*silver)->ID();
    const int goldId = (*gold)->ID();
    const Consumables both(std::vector<Consumables::BattleItem>{(*silver)->GetWorkConsumable(), (*gold)->GetWorkConsumable()});
    const Consumables onlySilver(std::vector<Consumables::BattleItem>{(*silver)->GetWorkConsumable()});
    const Consumables none;

    const struct {
        const char* action;
        BattleEventType type;
        int consumableId;
        // A reference, so the three sets above must live as long as the table.
        const Consumables& installed;
        bool counts;
    } cases[] = {
        {"ShootSilver", BattleEventType::Shot, silverId, both, true},
        {"ShootGold", BattleEventType::Shot, silverId, both, false},
        {"HitSilver", BattleEventType::Hit, silverId, both, true},
        {"HitSilver", BattleEventType::Shot, silverId, both, false},
        {"ShootGold", BattleEventType::Shot, goldId, both, true},
        {"HitGold", BattleEventType::Hit, silverId, both, false},
        // Rounds that the unit does not carry count for neither.
        {"ShootGold", BattleEventType::Shot, goldId, onlySilver, false},
        {"ShootSilver", BattleEventType::Shot, silverId, none, false},
    };
    // Each case gets a new tracker at 0 of 9, so a single deed can move it to 1 but cannot
    // complete it.
    for (const auto& each : cases) {
        BattleTask task = Tracker(each.action, 0, 9);
        EXPECT_EQ(task.UpdateProgress(Deed(each.type, each.consumableId), each.installed), each.counts)
            << each.action << " " << each.consumableId;
        EXPECT_EQ(task.Progress().Current(), each.counts ? 1 : 0) << each.action;
    }
}

TEST(BattleTask, AddsTheOdometerToTheStoredDistance) {
    BattleTask march = Tracker("Move", 30, 100);
    EXPECT_FALSE(march.UpdateMove(20));
    EXPECT_FALSE(march.UpdateMove(50));
    // The argument is the whole distance so far, not the last stretch: 30 + 50 = 80. Adding up
    // both readings would give 30 + 20 + 50 = 100.
    EXPECT_EQ(march.Progress().Current(), 80);
    // Unlike a counted deed, a move returns true only when the amount is reached. 30 + 500 is held
    // at 100.
    EXPECT_TRUE(march.UpdateMove(500));
    EXPECT_EQ(march.Progress().Current(), 100);
}

TEST_F(DailyTasks, TheFirstReplacementIsFreeAndTheNextMustBePaid) {
    const auto silver = Player().Balance().Silver();
    EXPECT_TRUE(Replace(2));
    EXPECT_EQ(Player().Balance().Silver(), silver);
    EXPECT_TRUE(Replace(2));
    EXPECT_EQ(Player().Balance().Silver(), silver - 500);

    // One silver short of the price of 500, so the task must stay.
    Change(R"({"Silver": 499})");
    EXPECT_FALSE(Replace(2));
}

TEST_F(DailyTasks, ASlotIsNoPositionInTheList) {
    // The only task sits in slot 2 but comes first in the list. Slot 0 is empty, so asking for it
    // must not touch that task or use up the free replacement.
    Change(
        R"({"DailyTasks": {"freeReplaces": 1, "tasks": {"2": {"action": "Reveal", "amount": 5, "isRewardReceived": false}}}})");
    Get<IUI>().Event(Message::TaskUpdate, {0});
    RunSeconds(0.5f);
    EXPECT_EQ(Player().FreeReplaces(), 1);
    EXPECT_TRUE(Replace(2));
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

TEST_F(DailyTasks, ACollectedTaskIsPaidOnceAndStaysCollectedAfterARestart) {
    const int slot = Player().DailyTasks().at(0)->Slot();
    // The session token lets the call find this player as Me. The progress is raised in the
    // server's profile, not in the client's.
    Game().EmbeddedServer()->Requests().Run("", EncodeForm({{"token", Http::Manager::Instance().sessionToken}}),
                                            [&](Backend::Call& call) {
                                                Json& task = call.Me().profile["DailyTasks"]["tasks"][std::to_string(slot)];
                                                task["progress"] = task["amount"].AsInt();
                                            });
    bool reloaded = false;
    // The save is made for its answer, after which the client sees the progress written on the
    // server. The callback marks its arrival, and the test waits for that.
    Player().SaveToServer([&](const auto&, bool) { reloaded = true; });
    ASSERT_TRUE(RunUntil([&] { return reloaded; }));
    RunSeconds(0.5f);
    ASSERT_EQ(Get<ITaskManager>().TaskInSlot(slot)->Status(), Status::Completed);
    const auto silver = Player().Balance().Silver();
    Get<IUI>().Event(Message::TaskUpdate, {slot});
    RunSeconds(1);
    EXPECT_EQ(Get<ITaskManager>().TaskInSlot(slot)->Status(), Status::Awarded);
    EXPECT_GT(Player().Balance().Silver(), silver);
    // Quitting and starting again proves that the award is kept beyond the running game.
    Quit();
    StartUp();
    EXPECT_EQ(Get<ITaskManager>().TaskInSlot(slot)->Status(), Status::Awarded);
}

}  // namespace
}  // namespace Orv
