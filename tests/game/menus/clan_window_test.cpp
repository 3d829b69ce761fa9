#include <gtest/gtest.h>

#include "game/menus/clans/clans_common.h"

namespace Orv {
namespace {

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
    for (const ClanMember& member : members) ids.push_back(member.id);
    return ids;
}

TEST(ClansCommonTest, EachOrderSortsHighestFirstAndKeepsTiesInMemberOrder) {
    const std::vector<ClanMember> members = {Member(1, 50, 9, 3'000'000'000, 1), Member(2, 70, 9, 10, 5),
                                             Member(3, 50, 20, 3'000'000'000, 5)};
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
    EXPECT_EQ(ClansCommon::Capacities(places, 1), std::make_pair(10, 20));
    EXPECT_EQ(ClansCommon::Capacities(places, 2), std::make_pair(20, 30));
    EXPECT_EQ(ClansCommon::Capacities(places, 3), std::make_pair(30, 30));
    EXPECT_EQ(ClansCommon::Capacities({}, 1), std::make_pair(0, 0));
}

}  // namespace
}  // namespace Orv
