/*
 * Checks profile and economy records as plain values: a test builds one by hand or from JSON text
 * through Read, calls a few methods, and compares numbers or printed text. The tests share no
 * state, so each can run alone. Many inputs sit at an edge, such as a threshold or a missing key,
 * so changing a literal may change which rule is tested.
 */
#include <gmock/gmock.h>

#include "game/contracts/economy/task.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/contracts/profile/level_calculator.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/profile/universal_params.h"

namespace Orv {
namespace {

Json Read(std::string_view text) {
    return Json::Parse(text).value();
}

TEST(Money, AddSetsWhileChangeAndSumAdd) {
    Currency balance;
    // A currency that was never put in fails even a check for zero.
    EXPECT_FALSE(balance.HasEnough({CurrencyType::Gold, 0}));
    balance.Change(CurrencyType::Gold, 250);
    balance.Add(CurrencyType::Gold, 100);
    Currency prize;
    prize.Sum(CurrencyValue(Read(R"({"currency": "gold", "value": 9.9})")));
    // Change brings gold to 250, Add replaces that with 100, and Sum adds the prize's 9.9, of
    // which the fraction is lost: 109.
    EXPECT_EQ(balance.Sum(prize).ToString(), "Currency: Gold 109; ");
    EXPECT_EQ(balance.Gold(), 109);
    EXPECT_TRUE(balance.HasEnough({CurrencyType::Gold, 109}));
    EXPECT_FALSE(balance.HasEnough({CurrencyType::Gold, 110}));
}

TEST(Money, ABalanceCheckSeesANewCurrencyOnlyOnceTheBalanceHasBeenRead) {
    Currency balance;
    balance.Change(CurrencyType::Silver, 5);
    EXPECT_EQ(balance.Count(), 1);
    // The silver has been changed but not read, so the check fails; Count above did not serve as a
    // reading, while Silver() below does.
    EXPECT_FALSE(balance.HasEnough({CurrencyType::Silver, 1}));
    EXPECT_EQ(balance.Silver(), 5);
    EXPECT_TRUE(balance.HasEnough({CurrencyType::Silver, 1}));

    balance.Change(CurrencyType::Gold, 3);
    EXPECT_FALSE(balance.HasEnough({CurrencyType::Gold, 1}));
    balance.Change(CurrencyType::Silver, -5);
    EXPECT_FALSE(balance.HasEnough({CurrencyType::Silver, 1})) << "an amount changes at once";
    EXPECT_EQ(balance.Silver(), 0);
    // Reading Silver was enough to make the new gold count too.
    EXPECT_TRUE(balance.HasEnough({CurrencyType::Gold, 3}));
}

TEST(Money, OnlyTheOperatorDropsFractions) {
    CurrencyValue value(CurrencyType::Silver, Decimal(7.5));
    EXPECT_EQ((value * Decimal(0.5)).ToString(), "Silver: 3");
    value.Multiply(Decimal(0.5));
    EXPECT_EQ(value.ToString(), "Silver: 3.75");
}

TEST(Money, APriceNeedsAKnownCurrency) {
    EXPECT_EQ(Price::FromDictionary(Read(R"({"value": 100, "currency": "GOLD"})"))->ToCurrencyValue().ToString(), "Gold: 100");
    EXPECT_FALSE(Price::FromDictionary(Read(R"({"value": 100, "currency": "Exp"})")).has_value());
}

TEST(Levels, FollowTheCurve) {
    LevelCalculator levels;
    // The expected numbers fit 500 * (2^(level / 2) - 1): level 2 begins at 500 and level 3 at
    // 914.2, so 914 is still level 2. Level 35 would need about 92.7 million, yet a billion gives
    // 34, which shows the cap.
    const std::pair<int, int> cases[] = {{-900, 1}, {499, 1},  {500, 2},  {914, 2},
                                         {915, 3},  {1500, 4}, {7500, 8}, {1'000'000'000, 34}};
    for (const auto& [experience, level] : cases) EXPECT_EQ(levels.GetLevelFromExpa(experience), level) << experience;
    EXPECT_EQ(levels.ExperienceForLevel(35), 92'681'400);

    levels.SetExperience(600);
    EXPECT_EQ(levels.Clamper(), Clamper(500, 600, 914));
    // A level already passed shows full. Level 2 shows 600 - 500 = 100 of 914 - 500 = 414, and a
    // level not reached shows 0, not a negative number.
    EXPECT_EQ(levels.GetExpFromLevel(1), Clamper(0, 500, 500));
    EXPECT_EQ(levels.GetExpFromLevel(2), Clamper(0, 100, 414));
    EXPECT_EQ(levels.GetExpFromLevel(5).Current(), 0);
}

TEST(DailyAwards, MarkTheDaysByPosition) {
    DailyBonusList days;
    // Each record claims day 3, so marks that differ can only come from the position in the list.
    for (int day = 0; day < 3; ++day)
        days.push_back(std::make_shared<DailyBonus>(Read(R"({"day": 3, "price": {"currency": "Gold"}})")));
    DailyAwards(days).SetIndex(1);
    std::string marks;
    for (const auto& day : days) marks += day->Completed() ? 'x' : day->Current() ? '*' : '.';
    EXPECT_EQ(marks, "x*.");
    days[0]->SetSprite(1);
    EXPECT_EQ(days[0]->SpriteName(), "gold_package_1");
}

TEST(Presets, LookUpsMindTheStatusAsAsked) {
    Presets presets = Presets::FromJson(Read(R"([
        {"presetId": 1, "unitId": 7, "status": 1, "coUnits": [{"unitId": 40}, {"unitId": 42}]},
        {"presetId": 2, "unitId": 7, "status": 2, "coUnits": [{"unitId": 40, "status": 1, "consumables": [{"consumableId": 55}]}, {"unitId": 41}]},
        {"presetId": 3, "unitId": 7, "status": 1, "coUnits": [{"unitId": 42}, {"unitId": 40}]}])"));
    EXPECT_EQ(presets.GetPresetByOwner(7)->id, 1);
    EXPECT_EQ(presets.GetCurrentPreset(7)->id, 2);
    // Co-unit 40 of the current preset has status 1, so asking for it as current finds nothing;
    // asking for consumable 55 inside it still succeeds.
    EXPECT_EQ(presets.GetCurrentPreset(7, 40), nullptr);
    EXPECT_NE(presets.GetCurrentPreset(7, 40, 55), nullptr);
    // Presets 1 and 3 both hold co-unit 42, and the later one is expected. No preset holds 43.
    EXPECT_EQ(presets.IfPresetForCoUnitExists(7, 42, 41)->id, 3);
    EXPECT_EQ(presets.IfPresetForCoUnitExists(7, 43, 41), nullptr);
}

TEST(Presets, AreWrittenAsTheServerReadsThem) {
    const std::string text = R"([{"presetId":17,"type":0,"status":2,"unitId":301,"coUnits":[{"presetId":0,"type":1,"status":1,)"
                             R"("unitId":4001,"parentUnitId":"","consumables":[{"presetId":0,"type":2,"status":2,)"
                             R"("consumableId":55,"slotId":30}]}],"consumables":[]}])";
    // The comparison is of whole text, so renaming, adding or reordering a key at any of the three
    // levels breaks it.
    EXPECT_EQ(Presets::FromJson(Read(text)).ToJSON().Dump(), text);
    EXPECT_EQ(ConsumableLine::FromParameters(UniversalParams{PresetType::Unit, 55, 30, 2}).ToJson().Dump(),
              R"({"consumableId":55,"slotId":30,"count":2})");
}

TEST(Task, TakesItsStatusFromProgressAndReward) {
    const std::pair<const char*, Status> cases[] = {
        {R"({"progress": 1, "amount": 2, "isRewardReceived": false})", Status::InProgress},
        {R"({"progress": 2, "amount": 2, "isRewardReceived": false})", Status::Completed},
        {R"({"progress": 1, "amount": 2})", Status::Awarded}};
    // A missing isRewardReceived counts as received: 1 of 2 is then Awarded, though the same
    // progress with an explicit false is InProgress.
    for (const auto& [record, status] : cases) EXPECT_EQ(Task(0, Read(record)).Status(), status) << record;
    EXPECT_EQ(Task(0, Read(R"({"action": "kill"})")).Icon(), "Objective_08");
}

}  // namespace
}  // namespace Orv
