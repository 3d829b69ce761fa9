/*
 * Checks the rules behind the clan menus as plain values, with no window open: the order of
 * members, places per level, the contribution slider, the coffers' tables and payments, fee limits
 * and top levels. Small builders fill in just the fields a rule is tested on, and tables of cases
 * run through static functions. A test clan item lets level, number of levels and the fake flag be
 * set freely.
 */
#include <gtest/gtest.h>

#include "game/menus/clans/clan_bonus_popups.h"
#include "game/menus/clans/clan_contribution.h"
#include "game/menus/clans/clans_coffers.h"
#include "game/menus/clans/clans_common.h"
#include "game/menus/clans/clans_fees.h"
#include "game/menus/clans/clans_research.h"

namespace Orv {
namespace {

// The arguments alternate current and previous value, and neighbours share a type, so a swapped
// pair still compiles and quietly changes which order a test exercises.
ClanMember Member(int id, int rating, int ratingPrev, std::int64_t score, std::int64_t scorePrev) {
    ClanMember member;
    member.id = id;
    member.battleRating = rating;
    member.battleRatingPrev = ratingPrev;
    member.totalScore = score;
    member.totalScorePrev = scorePrev;
    return member;
}

std::vector<int> Ids(const std::vector<ClanMember>& members) {
    std::vector<int> ids;
    ids.reserve(members.size());
    for (const ClanMember& member : members) ids.push_back(member.id);
    return ids;
}

TEST(ClansCommonTest, EachOrderSortsHighestFirstAndKeepsTiesInMemberOrder) {
    // Three thousand million does not fit a 32-bit int: a comparison narrowed to int would turn it
    // negative and put member 2 first by TotalScore.
    const std::vector<ClanMember> members = {Member(1, 50, 9, 3'000'000'000, 1), Member(2, 70, 9, 10, 5),
                                             Member(3, 50, 20, 3'000'000'000, 5)};
    // An unknown key falls back to the order of BattleRating: ratings 50, 70, 50 give 2, 1, 3,
    // with members 1 and 3 tied and left in list order.
    const struct {
        const char* key;
        std::vector<int> order;
    } cases[] = {
        {"", {2, 1, 3}},           {"BattleRating", {2, 1, 3}},   {"Nonsense", {2, 1, 3}}, {"BattleRatingPrev", {3, 1, 2}},
        {"TotalScore", {1, 3, 2}}, {"TotalScorePrev", {2, 3, 1}},
    };
    for (const auto& each : cases) EXPECT_EQ(Ids(ClansCommon::SortOnRating(members, each.key)), each.order) << each.key;
}

TEST(ClansCommonTest, TheIncreaseShowsThisLevelsPlacesAndTheNextNotTheirSum) {
    const std::vector<int> places = {10, 20, 30};
    // Levels count from 1, so level 1 reads the first two entries. The top level has no next entry
    // and repeats its own, and an empty list gives zeros.
    EXPECT_EQ(ClansCommon::Capacities(places, 1), std::make_pair(10, 20));
    EXPECT_EQ(ClansCommon::Capacities(places, 2), std::make_pair(20, 30));
    EXPECT_EQ(ClansCommon::Capacities(places, 3), std::make_pair(30, 30));
    EXPECT_EQ(ClansCommon::Capacities({}, 1), std::make_pair(0, 0));
}

TEST(ClanContributionTest, ASliderRunsInGrowingStepsToTheFirstAmountAboveTheBalance) {
    // A balance of 35 moves in tens and ends at 40; a balance of 5 moves in ones and ends at 6. At
    // 2,500,000 the first ten steps are tens up to 100 and the rest are hundreds, so position
    // 25,009 stands for 100 * (25,009 - 9).
    const struct {
        std::uint64_t balance;
        int last;
        std::vector<std::pair<int, std::uint64_t>> amounts;  ///< Positions and what they stand for.
    } cases[] = {
        {35, 4, {{0, 0}, {1, 10}, {3, 30}, {4, 40}}},
        {5, 6, {{1, 1}, {5, 5}, {6, 6}}},
        {0, 1, {{0, 0}, {1, 1}}},
        {1'000'000, 100'001, {{10, 100}, {100'000, 1'000'000}, {100'001, 1'000'010}}},
        {2'500'000, 25'010, {{9, 90}, {10, 100}, {11, 200}, {25'009, 2'500'000}, {25'010, 2'500'100}}},
    };
    for (const auto& each : cases) {
        const ContributionSteps steps = ContributionSteps::For(each.balance);
        // A wrong last position ends the test here, before the loop indexes amounts by positions
        // that a shorter slider would not have.
        ASSERT_EQ(steps.last, each.last) << each.balance;
        for (const auto& [position, amount] : each.amounts) EXPECT_EQ(steps.amounts[position], amount) << each.balance;
    }
}

TEST(ClanContributionTest, ATypedAmountGoesToTheNearestPositionAndATieToTheLaterOne) {
    const ContributionSteps steps = ContributionSteps::For(35);
    // The amounts are 0, 10, 20, 30 and 40. 14 is nearer to 10, 15 lies midway and goes up to 20,
    // and 123 is held at the last position.
    const std::pair<std::uint64_t, int> cases[] = {{123, 4}, {0, 0}, {14, 1}, {15, 2}, {16, 2}};
    for (const auto& [typed, position] : cases) EXPECT_EQ(steps.PositionNearest(typed), position) << typed;
}

MoneyTransfer Transfer(const char* who, CurrencyType currency, int amount) {
    MoneyTransfer transfer;
    transfer.contributor = who;
    transfer.value = {currency, amount};
    return transfer;
}

TEST(ClansCoffersTest, TheTopTablesHoldOneCurrencyHighestFirstAndTiesInListOrder) {
    // The gold transfer is the largest of all, so it would lead the silver table if currencies
    // were mixed.
    const std::vector<MoneyTransfer> transfers = {Transfer("a", CurrencyType::Silver, 50), Transfer("b", CurrencyType::Gold, 900),
                                                  Transfer("c", CurrencyType::Silver, 70),
                                                  Transfer("d", CurrencyType::Silver, 50)};
    std::vector<std::string> names;
    for (const MoneyTransfer& each : ClansCoffers::TopOf(transfers, CurrencyType::Silver)) names.push_back(each.contributor);
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "d"}));
    EXPECT_EQ(ClansCoffers::TopOf(transfers, CurrencyType::Gold).size(), 1u);
}

TEST(ClansCoffersTest, TheTreasuryPaysWhatItHoldsExactlyAndACurrencyItLacksCountsAsNone) {
    const std::vector<CurrencyValue> treasury = {{CurrencyType::Silver, 4000}};
    // The treasury has no gold entry, which counts as zero: it covers a price of 0 gold but not of
    // 1. An absent total asks for nothing and can be paid.
    const struct {
        std::optional<CurrencyValue> total;
        bool enough;
    } cases[] = {{CurrencyValue(CurrencyType::Silver, 4000), true},
                 {CurrencyValue(CurrencyType::Silver, 4001), false},
                 {CurrencyValue(CurrencyType::Gold, 1), false},
                 {CurrencyValue(CurrencyType::Gold, 0), true},
                 {std::nullopt, true}};
    for (const auto& each : cases) EXPECT_EQ(ClansCoffers::CanPay(treasury, each.total), each.enough);
}

TEST(ClansFeesTest, TheCommonFeeRunsToSixtyAndAPersonalFeeFromTheCommonOneToNinety) {
    // The second argument is the common fee. It does not move the common range, but it is the
    // lower end of a personal one.
    EXPECT_EQ(ClansFees::Limits(true, 25), std::make_pair(0, 60));
    EXPECT_EQ(ClansFees::Limits(false, 25), std::make_pair(25, 90));
}

/// A clan bonus of the test, with as many levels as it is given.
class TestClanItem final : public IUIClanItem {
public:
    TestClanItem(int level, int levels, bool isFake) : IUIClanItem(level), m_isFake(isFake) {
        // Levels are numbered from zero, so an item with five levels has its top at 4.
        for (int i = 0; i < levels; ++i) m_levels.push_back({.level = i});
    }
    int ID() const override { return 7; }
    bool IsBuff() const override { return true; }
    bool IsFake() const override { return m_isFake; }
    std::string Name() const override { return "Test"; }
    std::string Description() const override { return ""; }
    SharedSprite Sprite() const override { return nullptr; }
    const std::vector<LevelInfo>& Levels() const override { return m_levels; }

private:
    bool m_isFake;
    std::vector<LevelInfo> m_levels;
};

TEST(ClansResearchTest, AnItemIsAtItsTopLevelThereOrBeyondTheCatalogue) {
    // A real item with one level is at its top at level 0, while a fake one at the same level is
    // not. With no levels at all, a real item counts as at its top.
    const struct {
        int level, levels;
        bool isFake, atMax;
    } cases[] = {{0, 5, false, false}, {4, 5, false, true}, {7, 5, false, true}, {0, 1, false, true},
                 {0, 1, true, false},  {0, 3, true, false}, {0, 0, false, true}};
    for (const auto& each : cases) {
        EXPECT_EQ(ClansResearch::IsAtMax(TestClanItem(each.level, each.levels, each.isFake)), each.atMax)
            << each.level << " of " << each.levels << (each.isFake ? " unresearched" : "");
    }
}

TEST(ClanUpgradeTest, ThePriceIsPairedWithTheTreasuryByCurrencyAndAMissingAmountIsNone) {
    Currency price;
    price.Add(CurrencyType::Gold, 40);  // The catalogue leaves the zero silver out.
    // The two lists start with different currencies, so pairing by position would set 40 gold
    // against 0 silver. Pairing by currency meets the price exactly.
    const std::vector<CurrencyValue> treasury = {{CurrencyType::Silver, 0}, {CurrencyType::Gold, 40}};
    EXPECT_TRUE(ClanUpgrade::CanAfford(treasury, price));
    // The gold still suffices, but one unaffordable currency refuses the whole price.
    price.Add(CurrencyType::Silver, 1);
    EXPECT_FALSE(ClanUpgrade::CanAfford(treasury, price));
    Currency experience;
    experience.Add(CurrencyType::Exp, 5);
    EXPECT_FALSE(ClanUpgrade::CanAfford(treasury, experience));
}

}  // namespace
}  // namespace Orv
