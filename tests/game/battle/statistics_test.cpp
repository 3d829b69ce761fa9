/*
 * Checks how deeds in battle become texts, server records, awards and lifetime totals. Deeds are
 * packed into statistic items, and the items are then displayed, written out as JSON or fed to the
 * award tables. The award tests work on small tables whose ratios keep the sums easy to follow by
 * hand. The totals are tested by sending the counters the messages of a battle's course in order.
 */
#include <gtest/gtest.h>

#include "game/battle/statistics/award_tables.h"
#include "game/contracts/battle/battle_event.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

// The game is created in the constructor, so the profile and the other services exist before a
// test body asks for them.
struct StatisticsTest : Testing::GameTest {
    StatisticsTest() { Game(); }

    StatisticsSummary Summary(BattleResult result, bool isVip = false) {
        StatisticsSummary summary(result, Get<IProfile>(), Get<IPlayerListInfo>());
        // Set after construction, so it replaces whatever the summary took from the profile and
        // the test decides on VIP itself.
        summary.isVip = isVip;
        return summary;
    }

    const AwardTables tables{*Json::Parse(R"({
        "awardRatios": [{"parameter": 11, "value": 0.25}, {"parameter": 6, "value": 0.1}],
        "currencyRatios": [{"currency": "Silver", "value": 1.5}], "currencyVIPRatios": [{"currency": "Silver", "value": 1.5}]})")};
};

TEST_F(StatisticsTest, ValuesAreShownGroupedCutOrInPercent) {
    using enum StatisticItemType;
    // Accuracy becomes a percentage whatever the type, with halves going to the even number: 12.5
    // gives 12 and 37.5 gives 38. Other values are cut, not rounded, so 12345.9 shows as 12 345
    // and 1234999 as 1 234 K.
    const std::tuple<StatisticParameter, StatisticItemType, float, std::string> cases[] = {
        {StatisticParameter::Accuracy, Simple, 0.125f, "12%"},
        {StatisticParameter::Accuracy, BigNumber, 0.375f, "38%"},
        {StatisticParameter::Damage, Simple, 1234567, "1 234 567"},
        {StatisticParameter::Damage, BigNumber, 12345.9f, "12 345"},
        {StatisticParameter::Damage, BigNumber, 1234999, "1 234 K"},
        {StatisticParameter::Damage, BigNumber, 123456789.f, "123 M"},
    };
    for (const auto& [parameter, type, value, text] : cases) EXPECT_EQ(StatisticItem(parameter, value, type).ValueStr(), text);
}

// The single figure of a StatisticDeed is read according to its parameter: the target for Crits,
// the buff for Capture, and the value itself for Experience.
TEST_F(StatisticsTest, EachKindOfItemTellsItselfAndWhatItCarriesInItsOwnForm) {
    using enum StatisticParameter;
    // The catalogue has to hold units before one can be taken from it as the victim.
    Play("skip to hangar");
    IMainData& catalogue = Get<IMainData>();
    ASSERT_FALSE(catalogue.Units().empty());
    // A unit that really is in the catalogue, so its name can be found. The kill case uses id 12
    // and expects NULL where the name would stand.
    const IUnitHangar& victim = *catalogue.Units().front();
    // Each text follows the item's time in brackets.
    const std::tuple<StatisticItem, std::string, std::string> cases[] = {
        {{Kills, Pack(KillDeed{.unitId = 40, .playerId = 5, .victimUnitId = 12, .victimPlayerId = -77})},
         "Kills: 1; From: 40 To -77",
         "NULL; Damage: 0"},
        {{Damage, Pack(DamageDeed{.unitId = 40, .victimUnitId = victim.ID(), .damage = 22, .ammunitionId = 1})},
         fmt::format("Damage: 22; From: 40 To {}", victim.ID()),
         victim.Name() + "; Shell: 1"},
        {{Crits, Pack(StatisticDeed{.parameter = Crits, .unitId = 40, .figure = -3, .value = 1})},
         "Crits: 1; From: 40 To -3",
         "NULL"},
        {{Shots, Pack(ShotDeed{.unitId = 40, .ammunitionId = 3, .damage = 30, .weaponId = 7})},
         "Shots: 0; Shell: 3; Damage: 30",
         "Shell: 3; Damage:30"},
        {{Deaths, Pack(DeathDeed{.unitId = 40, .weaponId = 7})}, "Deaths: 1; weaponId: 7", "WeaponId: 7"},
        {{Capture, Pack(StatisticDeed{.parameter = Capture, .unitId = 40, .figure = 5, .value = 0.5f})},
         "Capture: 0.5; From: 40",
         "BuffId:5"},
        {{Experience, Pack(StatisticDeed{.parameter = Experience, .unitId = 40, .figure = 120})}, "Experience: 120", ""},
        {{Battles, Pack(StatisticDeed{.parameter = Battles, .value = 1})}, "Battles: 1;  For all!", "NULL"},
        {{Hits, Pack(StatisticDeed{.parameter = Hits, .unitId = 40, .value = 2})}, "Hits: 2; From: 40", "NULL"},
        {{Accuracy, 0.5f, StatisticItemType::Simple}, "Accuracy: 0.5;", "NULL"},
        {{Damage, 1234567, StatisticItemType::BigNumber}, "Damage: 1234567;", "NULL"},
        {{Kills, 3, StatisticItemType::None, 40}, "Kills: 3; From: 40", "NULL"},
    };
    for (const auto& [item, text, more] : cases) {
        // The time is read back from the item, so the expected text does not depend on when the
        // item was made.
        EXPECT_EQ(item.ToString(), fmt::format("[{}] {}", item.Time(), text));
        EXPECT_EQ(item.AdditionalInfo(catalogue), more) << text;
    }
}

TEST_F(StatisticsTest, DeedsBecomeTheServersRecords) {
    const StatisticItem kill(StatisticParameter::Kills,
                             Pack(KillDeed{.unitId = 40, .playerId = 5, .victimUnitId = 12, .victimPlayerId = 77}));
    // The whole text is compared, so the order of the keys and the form of the numbers matter too.
    // The killer's player id of 5 does not appear in the record.
    EXPECT_EQ(BattleEvent(kill, BattleEventType::Kill).data.Dump(),
              R"({"type":7,"time":0,"parameterId":6,"unitId":40,"victimPlayerId":77,"victimId":12,"damage":0})");
    const StatisticItem hit(StatisticParameter::Damage, Pack(DamageDeed{.unitId = 40,
                                                                        .victimUnitId = 12,
                                                                        .damage = 22,
                                                                        .ammunitionId = 1,
                                                                        .victimPlayerId = 77,
                                                                        .weaponId = 10000,
                                                                        .victimDebuffs = {3},
                                                                        .victimBuffs = {302}}));
    // Some names change on the way: the ammunition becomes consumableId, the weapon coUnitId, and
    // the victim's debuffs plain debuffs. The plain buffs list remains empty, as the deed names
    // none for the shooter.
    EXPECT_EQ(
        BattleEvent(hit, BattleEventType::Hit).data.Dump(),
        R"({"type":2,"time":0,"parameterId":0,"unitId":40,"victimId":12,"victimPlayerId":77,"consumableId":1,"damage":22.0,)"
        R"("debuffs":[3],"buffs":[],"victimBuffs":[302],"coUnitId":10000,"parentUnitId":null,"critZoneMultiplier":0})");
}

TEST_F(StatisticsTest, AShotAndADeathTellTheirWeaponAndAmmunition) {
    const StatisticItem shot(
        StatisticParameter::Shots,
        Pack(ShotDeed{.unitId = 40, .ammunitionId = 7, .damage = 30, .weaponId = 3, .ammunitionBuffs = std::vector{5, 6}}));
    EXPECT_EQ(shot.UnitID(), 40);
    EXPECT_EQ(shot.More().consumableId, 7);
    EXPECT_EQ(shot.More().damage, 30);
    EXPECT_EQ(shot.More().weaponId, 3);
    EXPECT_EQ(shot.More().performerBuffs, (std::vector{5, 6}));

    const StatisticItem soldier(StatisticParameter::Deaths, Pack(DeathDeed{.unitId = 40, .weaponId = 3}));
    // No weapon is given here, which must read as -1. The soldier's death above leaves out the
    // count instead, and that must still come to 1.
    const StatisticItem vehicle(StatisticParameter::Deaths, Pack(DeathDeed{.unitId = 41, .count = 1.f}));
    for (const auto& [death, weapon] : {std::pair{&soldier, 3}, {&vehicle, -1}}) {
        EXPECT_EQ(death->Value(), 1);
        EXPECT_EQ(death->More().weaponId, weapon);
    }
}

// 100 silver times 1.5 is 150. Two kills at 0.1 each multiply it by 1.2, giving 180 for a draw,
// and a victory multiplies that by 1.25, giving 225. The Victories deed is present in both cases,
// so the result passed in decides whether it pays.
TEST_F(StatisticsTest, WithoutAnAnswerTheAwardIsReckonedFromTheRatios) {
    using enum CurrencyType;
    const StatisticItems deeds{
        {StatisticParameter::Kills, 1}, {StatisticParameter::Kills, 1}, {StatisticParameter::Victories, 1}};
    for (const auto [result, silver] : {std::pair{BattleResult::Victory, 225}, {BattleResult::Draw, 180}}) {
        auto summary = Summary(result);
        tables.Estimate({{Silver, 100}}, deeds, summary);
        EXPECT_EQ(summary.normal.earned.at(0), CurrencyValue(Silver, silver));
        // Whole-number arithmetic drops the half: 225 * 3 / 2 is 337.
        EXPECT_EQ(summary.premium.earned.at(0), CurrencyValue(Silver, silver * 3 / 2));
    }
}

TEST_F(StatisticsTest, TheEstimateCountsOnlyTheDeedsOfAKnownUnit) {
    using enum CurrencyType;
    constexpr int kWarden = 40;
    const AwardTables rules{*Json::Parse(R"({"awardParameters": [
        {"parameter": 6, "awardForStats": [{"currency": "Silver", "value": 100}]},
        {"parameter": 10, "awardForStats": [{"currency": "Silver", "value": 500}]},
        {"parameter": 11, "awardForStats": [{"currency": "Silver", "value": 50}]}]})")};
    const StatisticItems deeds{{StatisticParameter::Battles, 1, StatisticItemType::Empty},
                               {StatisticParameter::Kills, 1, StatisticItemType::Self, kWarden},
                               {StatisticParameter::Victories, 1, StatisticItemType::Empty},
                               {StatisticParameter::Kills, 1, StatisticItemType::Self, 41}};
    const AwardTables::UnitTerms warden;
    // The lookup knows unit 40 and returns null for any other. The two deeds without a unit and
    // the kill by unit 41 therefore add nothing, and a single kill worth 100 remains.
    const auto points = rules.BasePoints({Silver}, deeds, [&](int id) { return id == kWarden ? &warden : nullptr; });
    ASSERT_EQ(points.size(), 1U);
    EXPECT_EQ(points[0].Amount().ToInt64(), 100);
}

TEST_F(StatisticsTest, TheServersAwardIsShownWithAndWithoutVip) {
    using enum CurrencyType;
    // Two entries in the same currency, which must be added up to 1000.
    const ServerAwards server{.award = {{{Silver, 600}, {Silver, 400}}}};
    // The server's sum already reflects the player's VIP state, so the other column is worked out
    // from it. With VIP, 1000 / 1.5 is cut to 666; without it, 1000 * 1.5 gives 1500.
    for (const auto [isVip, normal, premium] : {std::tuple{true, 666, 1000}, {false, 1000, 1500}}) {
        auto summary = Summary(BattleResult::Defeat, isVip);
        tables.TakePaid(server, summary);
        EXPECT_EQ(summary.normal.earned.at(0).Amount(), normal);
        EXPECT_EQ(summary.premium.earned.at(0).Amount(), premium);
    }
}

TEST_F(StatisticsTest, CostsAndTheClansFeeComeOffTheAward) {
    using enum CurrencyType;
    BattleAccount account{.earned = {{Silver, 1300}}};
    // The fee is taken after the ammunition: 10 percent of 1300 - 66 is 123.4, cut to 123, which
    // leaves 1111. Gold was only spent, so it bears no fee and ends at -2. Both currencies are
    // listed in each column, with 0 where nothing applies.
    Settle(account, {.ammo = {{{Silver, 66}}}, .consumed = {{{Gold, 2}}}}, 10);
    EXPECT_EQ(account.ammo, (BattleAccount::Values{{Silver, -66}, {Gold, 0}}));
    EXPECT_EQ(account.fee, (BattleAccount::Values{{Silver, -123}, {Gold, 0}}));
    EXPECT_EQ(account.result, (BattleAccount::Values{{Silver, 1111}, {Gold, -2}}));
}

TEST_F(StatisticsTest, ABattleIsAddedToTheTotalsOnce) {
    auto& counters = Get<IBattleStatistics>();
    // A total that is not a number counts as 0, so TotalHits ends at 1 after this battle's single
    // hit.
    counters.SetOverallStats(*Json::Parse(R"({"TotalShoots": 5, "TotalHits": "many", "BattlesCount": 2})"));
    counters.BattleStats()["Shoots"] = 3;
    counters.BattleStats()["Hits"] = 1;
    counters.BattleStats()["MaxKillsInARowPerBattle"] = 3;
    counters.Reaction(Message::PrepareToEndBattle, Pack(PrepareToEndBattleMessage{.result = BattleResult::Victory}));
    // The end and the return to the hangar are both announced, yet the battle may be added just
    // once. Twice would make TotalShoots 11 instead of 8.
    counters.Reaction(Message::QuitToHangar, {});

    // Accuracy is worked out from the new totals: 1 hit in 8 shots is 12.5 percent, kept as 12.
    const std::pair<std::string, std::uint64_t> totals[] = {{"TotalShoots", 8},  {"TotalHits", 1}, {"OverralAccuracy", 12},
                                                            {"BattlesCount", 3}, {"Victories", 1}, {"MaxKillsInARow", 3}};
    // The fallback of 99 matches no expected total, so a missing entry cannot pass for a correct
    // one.
    for (const auto& [name, total] : totals) EXPECT_EQ(counters.OverallBattleStats().ValueOr(name, 99), total) << name;
    EXPECT_FALSE(counters.OverallBattleStats().Contains("Defeats"));

    // A battle that is not won, a draw too, counts only as a battle.
    for (const BattleResult result : {BattleResult::Defeat, BattleResult::Draw}) {
        // Marks the start of another battle, so that its end is counted afresh. The two rounds
        // raise BattlesCount from 3 to 5 and leave Victories at 1.
        counters.Reaction(Message::LoadMapComplete, {});
        counters.Reaction(Message::PrepareToEndBattle, Pack(PrepareToEndBattleMessage{.result = result}));
        counters.Reaction(Message::QuitToHangar, {});
    }
    EXPECT_EQ(counters.OverallBattleStats().ValueOr("Victories", 99), 1U);
    EXPECT_FALSE(counters.OverallBattleStats().Contains("Defeats"));
    EXPECT_EQ(counters.OverallBattleStats().ValueOr("BattlesCount", 99), 5U);
}

}  // namespace
}  // namespace Orv
