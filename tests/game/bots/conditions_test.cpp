/*
 * Checks the conditions by which bots decide, first as single expressions on dummy units and then
 * as sets that trigger consumables. Expressions read a shared data object that has to be updated
 * after the units change. Conditions built from a model announce a change through a sender, and
 * the watcher connected to it calls back with the consumables whose conditions all hold. The last
 * test covers the timer that paces such checks.
 */
#include "game/bots/conditions/bot_conditions.h"
#include "game/combat/aiming/aim_point_info.h"
#include "game/contracts/profile/consumable_cooldown_message.h"
#include "support/firing_range.h"

namespace Testing {
namespace {

using Control = DummyUnit::Control;

class Conditions : public RangeTest {
protected:
    Conditions() { data.SetBattle(range); }

    DummyUnit& Bot(int id, int team, Vec3 at = Vec3(0)) {
        DummyUnit& bot = range.Spawn(id, Control::MyBot);
        bot.team = team;
        bot.Owner().SetPosition(at);
        return bot;
    }

    // Builds the expression afresh and evaluates it once. The data is updated first so that
    // positions and settings changed since the last call are seen. The type must be one that has a
    // factory, since the search result is used as it is.
    bool Holds(const std::string& type, const std::string& op, int value, const IUnitBehaviour& unit) {
        const auto factories = MakeExpressionFactories(data);
        const auto factory = std::ranges::find_if(factories, [&](const auto& each) { return each->Type() == type; });
        data.Update();
        return (*factory)->Create({op, value})->IsTrue(unit);
    }

    DataExpressions data;
};

TEST_F(Conditions, ExpressionsMeasureTheBotsSituation) {
    DummyUnit& bot = Bot(900, 0);
    DummyUnit& enemy = Bot(901, 1, {30.1f, 0, 0});
    bot.settings[Setting::HP].Set(0, 40, 100);
    EXPECT_TRUE(Holds("health", "<", 50, bot));
    EXPECT_FALSE(Holds("health", ">", 150, bot)) << "a threshold above 100 compares with 100";
    EXPECT_TRUE(Holds("isRadiusClean", "", 30, bot));
    enemy.Owner().SetPosition({30, 0, 0});
    EXPECT_FALSE(Holds("isRadiusClean", "", 30, bot)) << "exactly at the radius is not clean";
    EXPECT_TRUE(Holds("aimed", "=", 2, bot)) << "any value but 1 asks for aiming at nobody";

    bot.aimPoint.SetTarget(&enemy);
    EXPECT_TRUE(Holds("aimed", "=", 1, bot));
    EXPECT_TRUE(Holds("numberAttackingGoal", "=", 0, bot)) << "the bot itself is not counted";
    EXPECT_TRUE(Holds("distanceToGoal", "<", 31, bot));
    EXPECT_FALSE(Holds("distanceToGoal", "<", 30, bot));
    enemy.isDead = true;
    // Any health would satisfy ">= 0", so the false can come only from the goal being dead.
    EXPECT_FALSE(Holds("goalHealth", ">=", 0, bot)) << "a dead goal makes goal conditions false";
}

/// A bot of team 0 at 30 HP, an enemy far off, and two consumables that share the health condition.
class Watching : public Conditions {
protected:
    Watching() : bot(Bot(900, 0)) {
        Bot(901, 1, {100, 0, 0});
        bot.settings[Setting::HP].Set(0, 30, 100);
        OrderedMap<int, std::vector<TacticalExpressionModel>> model;
        model.Set(51, {{"health", "<", 50}, {"isRadiusClean", "=", 20}});
        // The unknown type drops out, which leaves consumable 52 with the health condition alone.
        model.Set(52, {{"health", "<", 50}, {"nonsense", "=", 1}});
        conditions.emplace(MakeExpressionFactories(data), model, data, &range, &sender);
        // Takes the errors logged while building out of the shared list, so that they can be
        // examined apart from later ones.
        buildErrors = std::exchange(errors, {});
        watcher.Connect(conditions->GetConsumableConditions(), sender, &cooldown);
    }

    void Watch() {
        watcher.ToNotifyWhenToUseConsumables(900, {51, 52}, [this](int id) { used.push_back(id); });
    }

    // One round of checking: the data is updated once, then each condition compares itself with
    // what it last announced.
    void Check() {
        data.Update();
        for (const auto& condition : conditions->GetConditions()) condition->Check();
    }

    void Cooldown(bool coolingDown) {
        cooldown.Event(
            Message::ConsumableCooldownStatusChanged,
            ConsumableCooldownMessage{.consumableId = 51, .ownerId = 900, .isCoolingDown = coolingDown}.ToParameters());
    }

    DummyUnit& bot;
    // Declared before the conditions and the watcher, which are given these senders, and therefore
    // destroyed after them.
    SenderBase sender, cooldown;
    std::optional<BotConsumablesConditionsFromModel> conditions;
    UseConsumableBotEvent watcher;
    std::vector<int> used;
    std::vector<std::string> buildErrors;
};

TEST_F(Watching, ABotUsesAConsumableWhenAllItsConditionsHoldAndAgainWhenItsCooldownEnds) {
    EXPECT_EQ(buildErrors.size(), 1u) << "an unknown type is logged and skipped";
    ASSERT_EQ(conditions->GetConditions().size(), 2u) << "both consumables share the health condition";
    Watch();
    Check();
    // Health, 30 below 50, is announced first and completes 52. The clean radius, with the enemy
    // 100 m off and 20 asked for, then completes 51, and 52 is tried again along with it.
    EXPECT_THAT(used, testing::ElementsAre(52, 51, 52)) << "the shared condition lets the one without others go first";
    used.clear();
    Check();
    EXPECT_TRUE(used.empty()) << "a truth that stays is not announced again";

    // The message names only 51, yet its end tries both of the bot's consumables.
    Cooldown(true);
    Cooldown(false);
    EXPECT_THAT(used, testing::ElementsAre(51, 52)) << "the end of a cooldown tries again";
}

TEST_F(Watching, AfterABotRegistersAgainOnlyAConditionThatChangesIsHeard) {
    Watch();
    Check();
    used.clear();
    Watch();
    Check();
    EXPECT_TRUE(used.empty()) << "a bot that registers anew starts from false and the conditions keep what they announced";
    // At 80 the health condition turns false and at 30 true again, so it is heard. The clean
    // radius never changed, so the newly registered bot still takes it for false and 51 stays
    // unused.
    for (const int hp : {80, 30}) {
        bot.settings[Setting::HP].Set(0, static_cast<float>(hp), 100);
        Check();
    }
    EXPECT_THAT(used, testing::ElementsAre(52)) << "only a condition that changed is heard again";
}

TEST_F(Conditions, TheUpdaterRunsOnlyOnceItsIntervalIsStrictlyExceeded) {
    auto& updater = range.Make(R"({"components": {}})").AddComponent<BotConditionsUpdater>();
    // Four steps add up to 2.0 seconds and do not set it off; the fifth makes 2.5 and does. The
    // refusal after that shows that the time is counted anew.
    for (int frame = 1; frame <= 4; ++frame) EXPECT_FALSE(updater.Step(0.5f)) << frame;
    EXPECT_TRUE(updater.Step(0.5f));
    EXPECT_FALSE(updater.Step(0.5f));
}

}  // namespace
}  // namespace Testing
