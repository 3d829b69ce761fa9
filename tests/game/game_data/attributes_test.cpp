/*
 * Checks the records that carry game numbers: bounded values, sets of them, upgrade levels,
 * matchmaking rules, a binary room record and module prices. Most records are built from short
 * JSON, so parsing is tested together with the lookups that follow it. Tests on the Records
 * fixture can also inspect the messages collected in errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/contracts/game_data/improvable.h"
#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/realtime/room_country_info.h"
#include "game/game_data/legacy/legacy_records.h"
#include "support/engine_world.h"
#include "support/parsed_json.h"

namespace Orv {
namespace {

using Records = Testing::WorldTest;

TEST(Clamper, ClampsOnlyWhereItSaysSo) {
    const auto afterSet = [](Clamper value, float to, bool expand) {
        value.Set(to, expand);
        return value;
    };
    // The three numbers are minimum, current and maximum. Subtraction stops at the minimum, but
    // Summ lets 18 stand above 10. When the bounds cross, Clamp favours the minimum and Set the
    // maximum. Expanding moves the bound instead, and bounds absent from the JSON read as -1.
    const std::pair<Clamper, Clamper> cases[] = {
        {Clamper(10) -= 15, {0, 0, 10}},
        {Clamper(4, 10) + Clamper(4, 10), {0, 8, 20}},
        {Clamper(0, 9, 10).Summ({0, 9, 0}), {0, 18, 10}},
        {Clamper(10, 12, 5).Clamp(), {10, 10, 5}},
        {afterSet({10, 0, 5}, 12, false), {10, 5, 5}},
        {afterSet({0, 1, 2}, -3, true), {-3, -3, 2}},
        {Clamper::FromDictionary(Parsed(R"({"current": 2})")), {-1, 2, -1}},
    };
    // Values are compared as texts with four decimals, so smaller differences go unnoticed.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual.ToString(), expected.ToString());
    EXPECT_EQ(Clamper(0, 0.123456f, 1).ToString(), "(0, 0.1235, 1)");
}

TEST(Settings, AValueKeepsItsIdentityAndAMissingOneStaysMissing) {
    Settings unit{{Setting::HP, Clamper(100)}};
    const SharedClamper held = unit.Share(Setting::HP);
    const Settings copy = unit;
    Settings buff{{Setting::HP, Clamper(20)}, {Setting::Armor, Clamper(5)}};

    // HP is changed in place, so the shared handle sees 120. Armor was absent from unit, which
    // takes over the very object of buff: the later -2 shows in both.
    unit += buff;
    unit[Setting::Armor] -= 2;
    // Indexing a missing setting does not create it, so what is written here is lost.
    unit[Setting::Cage].Set(1, 2, 3);

    EXPECT_EQ(*held, Clamper(120));
    EXPECT_EQ(copy[Setting::HP], Clamper(100));
    EXPECT_EQ(buff[Setting::Armor].Current(), 3);
    EXPECT_FALSE(unit.Contains(Setting::Cage));
    EXPECT_TRUE(unit[Setting::Cage].IsZero());
}

TEST_F(Records, ALevelFallsBackToItsSetWithoutVip) {
    const ImprovableAbstract buff(Parsed(R"({"settings": [
        {"setting": 0, "level": 2, "value": {"current": 2}}, {"setting": 0, "level": 2, "isVip": true, "value": {"current": 9}},
        {"setting": 0, "level": 3, "value": {"current": 3}}]})"));

    EXPECT_EQ(buff.GetSpecificSettings(2, true)[Setting::HP].Current(), 9);
    // Level 3 has no VIP entry and uses its ordinary one, but GetVipSettings itself does not fall
    // back.
    EXPECT_EQ(buff.GetSpecificSettings(3, true)[Setting::HP].Current(), 3);
    EXPECT_FALSE(buff.GetVipSettings(3, true));
    EXPECT_EQ(buff.GetSpecificSettings(1, true).Count(), 0);
    // Exactly one error is expected, so the fallback for level 3 must stay silent. The exchange
    // empties the list in the same step.
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("level 1 and vip=True")));
}

TEST_F(Records, ProgressTakesAliasesAndTypeNames) {
    const auto progress = VehicleUpgrades::FromDictionary(
        Parsed(R"({"awaitedModule": "Engine", "moduleLevels": {"Cannon": 2, "armor": 1.5, "Turret": 1}})"));

    // "Engine" is an alias of Speed and "Cannon" of Damage. The level 1.5 rounds to 2, and the
    // unknown "Turret" is dropped.
    EXPECT_EQ(progress.awaitedModule, ModuleType::Speed);
    EXPECT_EQ(progress.moduleLevels, (OrderedMap<ModuleType, int>{{ModuleType::Damage, 2}, {ModuleType::Armor, 2}}));
    EXPECT_EQ(progress.GetModuleLevel(ModuleType::Health), 0);
}

TEST(MatchmakerRule, IsChosenByBattlesAndWeighsRoomsByDistance) {
    std::vector<MatchmakerRule> rules;
    for (const int limit : {10, 50, 200}) {
        rules.push_back(MatchmakerRule::FromDictionary(
            Json::Object({{"battlesLimit", limit}, {"lastRoomChance", 7}, {"fighterBotBeforeLastRoomChance", 4}})));
    }
    // The limit is exclusive, so 10 battles already belong to the rule for 50. Beyond all limits
    // the last rule applies.
    for (const auto& [battles, limit] : {std::pair{0, 10}, {10, 50}, {49, 50}, {999, 200}}) {
        EXPECT_EQ(MatchmakerRule::Select(rules, battles)->BattlesLimit(), limit) << battles;
    }
    EXPECT_EQ(rules[0].CalcGroupPriority(3, 2), 7);
    EXPECT_EQ(rules[0].CalcGroupPriority(3, 100), 0);
    EXPECT_EQ(rules[0].BotTypeChances(-2).At(BotBehaviours::Fighter), 4);
}

TEST(RoomCountryInfo, MixesBothByteOrders) {
    // The player count comes first with its high byte leading, then the text length with its low
    // byte leading, then the letters.
    const Bytes wire = {0, 0, 0, 5, 2, 0, 0, 0, 'R', 'U'};
    EXPECT_EQ((RoomCountryInfo{"RU", 5}.Serialize()), wire);
    EXPECT_EQ(RoomCountryInfo::Deserialize(wire).ToString(), "RoomCountryInfo (country='RU', players=5)");
    // An empty record still takes 4 + 4 + 2 bytes.
    EXPECT_EQ(RoomCountryInfo().Serialize(), Bytes(10));
}

TEST_F(Records, TheOlderModuleTablePricesQuickDelivery) {
    TankModuleInfos table;
    table.LoadFromDictionary(
        Parsed(R"({"speedupPrices": [5, 20], "inventionTime": [10, 60], "cannonInfo": {"priceRatio": 1.5, "prices": [101]}})"));

    // The price per minute comes from the matching step: 4 * 5 / 10 = 2 and, past the last step,
    // 90 * 20 / 60 = 30. A tiny fraction still costs 1.
    for (const auto& [minutes, gold] : {std::pair{0.1f, 1}, {4.0f, 2}, {90.0f, 30}})
        EXPECT_EQ(table.GetQuickDeliveryPrice(minutes), gold);
    // Levels count from 1, and 101 * 1.5 = 151.5 is cut to 151.
    EXPECT_EQ(table.modules.At("cannonInfo").GetPrice(1), 151);
    EXPECT_EQ(table.ToDictionary()["cannonInfo"]["priceRatio"], "1.50");
}

}  // namespace
}  // namespace Orv
