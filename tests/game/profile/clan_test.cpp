/*
 * Builds clans and leagues straight from JSON and checks what they make of partial, unknown or
 * missing values. Most cases construct a Clan on the spot instead of loading a profile; the
 * fixture supplies the catalogue, the server's clock and the settings. Upkeep and size levels
 * depend on clan settings that a test replaces while the game runs, so the order of replacing and
 * reading matters there.
 */
#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/clans/clans.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/profile/profile_fixture.h"

namespace Orv {
namespace {

using ClanTest = ProfileTest;
constexpr int kDay = 86'400;

TEST_F(ClanTest, APartialDocumentKeepsSomeValuesAndResetsOthers) {
    Clan clan(Parsed(R"({"id": 5, "image": "Wolf", "membersCount": 4, "maxMembersCount": 20, "enabledBuff": 302,
        "maintenancePricePerSlot": {"currency": "silver", "value": 50}, "maintenancePriceTotal": {"currency": "Silver", "value": 0},
        "members": [{"id": 1, "fee": 10}, {"id": 2, "fee": 30}, {"id": 3, "fee": 10}, {"id": 4, "fee": 30}],
        "buffs": [7, {"buffId": 99999}, {"buffId": 302}], "consumables": [{"consumableId": 99999}, {"consumableId": 51}]})"),
              &Get<IDataContainer>(), &Catalogue());
    EXPECT_TRUE(log.TakeErrors("99999"));
    // The total arrives as 0 and is worked out from the price per place: 50 for each of 20 places
    // gives 1000. The 4 members would give just 200.
    EXPECT_EQ(clan.MaintenancePriceTotal()->ToString(), "Silver: 1000");
    // Of the three entries, 7 is not an object and 99999 is not in the catalogue, so 302 alone is
    // left. The consumables lose their 99999 in the same way.
    EXPECT_EQ(clan.Bonuses().size(), 1u);
    EXPECT_EQ(clan.CurrentBonus()->ID(), 302);
    EXPECT_EQ(clan.Consumables().size(), 1u);

    // An empty update keeps the image and the members' fees, but clears the free slots and the
    // current bonus.
    clan.UpdateData(Parsed("{}"));
    EXPECT_EQ(clan.Image(), "Wolf");
    EXPECT_EQ(clan.FreeSlots().Current(), 0);
    EXPECT_EQ(clan.CurrentBonus(), nullptr);
    std::vector<int> byFee;
    for (const ClanMember& member : clan.Fees()) byFee.push_back(member.id);
    // The highest fee comes first, and equal fees keep the order of the members: 30 for 2 and 4,
    // then 10 for 1 and 3.
    EXPECT_THAT(byFee, testing::ElementsAre(2, 4, 1, 3));
}

TEST_F(ClanTest, ATransferThatTheServerLeftUnsetShowsMadeUpValues) {
    const Clan clan(
        Parsed(R"({"contributions": [{"nickName": "Wren", "time": 5, "price": {"currency": "Gold", "value": 7}}, {}]})"));
    ASSERT_EQ(clan.Contributions().size(), 2u);
    EXPECT_EQ(clan.Contributions()[0].value.ToString(), "Gold: 7");
    // The second contribution is an empty object, so its values are invented. The checks therefore
    // give a prefix, bounds and a step of 100 instead of exact values.
    const MoneyTransfer& madeUp = clan.Contributions()[1];
    EXPECT_THAT(madeUp.contributor, testing::StartsWith("Player "));
    EXPECT_GE(madeUp.date, 1'020'304);
    EXPECT_THAT(madeUp.value.Type(), testing::AnyOf(CurrencyType::Silver, CurrencyType::Gold));
    EXPECT_EQ(madeUp.value.Amount() % Decimal(100), Decimal());
    EXPECT_LT(madeUp.value.Amount(), Decimal(20'000));
}

TEST_F(ClanTest, UpkeepCountsFromTheServersClock) {
    IGameData::Options().clanSettings =
        std::make_shared<ClanSettings>(Parsed(R"({"disbandClanInterval": 7, "maintenanceInterval": 3})"));
    const int now = ToInt(IGameData::CorrectedCurrentTimeStamp());
    // Columns: seconds of upkeep left, whether it is active, days until removal, and the next end
    // counted from now. Running upkeep is extended from its present end, 100 seconds plus 3 days,
    // while lapsed upkeep starts again from now. Exactly 0 seconds left counts as lapsed, and a
    // day past the end leaves 7 - 1 = 6 days.
    const std::tuple<int, bool, int, int> cases[] = {
        {100, true, 0, 100 + 3 * kDay}, {0, false, 7, 3 * kDay}, {-kDay, false, 6, 3 * kDay}};
    for (const auto& [left, isActive, daysToRemoval, nextEnd] : cases) {
        const Clan clan(Json::Object({{"maintenanceEnds", now + left}}));
        EXPECT_EQ(clan.IsMaintenanceActive(), isActive) << left;
        EXPECT_EQ(clan.DaysBeforeClanRemoval(), daysToRemoval) << left;
        EXPECT_EQ(clan.NextPaymentExpiration() - now, nextEnd) << left;
    }
}

TEST_F(ClanTest, AClanKeepsTheLevelsThatItFirstReadAndReadsAgainOnlyWhileItFoundNone) {
    const auto settingsOf = [this](std::string_view places) {
        Get<ServerOptions>().clanSettings = std::make_shared<ClanSettings>(Parsed(fmt::format(R"({{"places": {}}})", places)));
    };
    const Clan clan(Json::Object({{"id", 3}}));
    settingsOf("[]");
    // An empty list of levels is not kept, so the next call looks at the settings again.
    EXPECT_TRUE(clan.SizeValues().empty());
    settingsOf(R"([{"places": 10, "buyPrice": {"currency": "Gold", "value": 5}}, {"places": 20}])");
    EXPECT_THAT(clan.SizeValues(), testing::ElementsAre(10, 20));
    EXPECT_EQ(clan.UpgradePrices().at(0).ToString(), "Gold: 5");
    settingsOf(R"([{"places": 30, "buyPrice": {"currency": "Gold", "value": 9}}])");
    EXPECT_THAT(clan.SizeValues(), testing::ElementsAre(10, 20));
    // The level of 20 places has no price of its own but still counts, and the third settings with
    // their single level are ignored.
    EXPECT_EQ(clan.UpgradePrices().size(), 2u);
}

TEST_F(ClanTest, LeaguesAreReadByNumberAndTakeTheirStandings) {
    Clans clans;
    clans.SetAwards(
        Parsed(R"({"2": {"id": 2}, "1": {"id": 1, "places": [{"price": {"currency": "Gold", "value": 9}}]}, "4": {"id": 4}})"));
    // Leagues are looked up as 1, 2, 3 and so on until a number is missing. There is no 3, so 4 is
    // not reached and two remain.
    ASSERT_EQ(clans.LeaguesPrevious().size(), 2u);
    EXPECT_EQ(clans.LeaguesCurrent()[0].awards.at(0).ToString(), "Gold: 9");

    clans.SetLeagueData(Parsed(R"({"previous": [{"leagueId": 1, "result": [{"id": 8}]}]})"));
    clans.SetLeagueData(Parsed(R"({"current": [{"leagueId": 3, "result": []}, {"leagueId": 2, "result": [{"id": 6}]}]})"));
    // The second call names no previous standings, and afterwards nothing is left of those in the
    // first. League 3 does not exist and is passed over without disturbing league 2 after it.
    EXPECT_TRUE(clans.LeaguesPrevious()[0].places.empty());
    EXPECT_EQ(clans.LeaguesCurrent()[1].places.at(0)->ID(), 6);
}

}  // namespace
}  // namespace Orv
