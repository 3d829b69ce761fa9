/*
 * Checks two calculations without starting a game: which notices a run of kills earns, and how
 * many failed pings a time window tolerates. Times are passed in as plain numbers, so the cases
 * can sit exactly on the limits.
 */
#include <gmock/gmock.h>

#include "game/battle/notices/high_ping_detector.h"
#include "game/battle/notices/streak_counter.h"
#include "game/combat/hits/shell_hit_info.h"

namespace Orv {
namespace {

using testing::ElementsAre;

/// All that one life earns with the same kill at these seconds.
std::vector<KillstreaksNames> Earn(const ShellHitInfo& kill, const std::vector<double>& times) {
    // A fresh counter for each call, so no streak or total carries over from one life to the next.
    StreakCounter counter;
    std::vector<KillstreaksNames> earned;
    for (double time : times) std::ranges::copy(counter.Count(kill, time, false), std::back_inserter(earned));
    return earned;
}

TEST(Killstreaks, QuickKillsMakeASeriesOfUpToFive) {
    using enum KillstreaksNames;
    // Gaps of 4.9 and 7.9 seconds just continue the series, and a sixth kill adds nothing.
    EXPECT_THAT(Earn({}, {1, 5.9, 13.8, 21, 28, 29}), ElementsAre(FirstBlood, DoubleKill, TripleKill, UltraKill, Riot));
    // Here gaps of 5 and 8 seconds just break it, and the next quick kill starts again at a
    // double.
    EXPECT_THAT(Earn({}, {1, 6, 7, 15, 16}), ElementsAre(FirstBlood, DoubleKill, DoubleKill));
}

TEST(Killstreaks, HeadshotsWeaponsAndTotalsHaveTheirOwnNotices) {
    using enum KillstreaksNames;
    // Ten seconds between kills is too long for a series, so no double or triple mixes with the
    // notices under test.
    const std::vector<double> slowly{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    EXPECT_THAT(Earn({.hitDamageZone = CritZoneType::Head}, slowly),
                ElementsAre(FirstBlood, Sniper, Cutthroat, Hunter, Predator, Skullmouth, Ferocious));
    EXPECT_THAT(Earn({.shellType = ShellType::Knife}, {10, 20}), ElementsAre(FirstBlood, FromTheBack));
    EXPECT_THAT(StreakCounter().Count({.shellType = ShellType::Grenade, .universalID = 214}, 1, true),
                ElementsAre(FirstBlood, EMP, Revenge, Bomber));
}

TEST(PingTolerance, AllowsJustUnderHalfOfAWindow) {
    // Checks are period over interval, with halves going to the even number: 2.5 gives 2 and 3.5
    // gives 4. Failures stay below half, so 10 checks allow 4, but never drop below 1. An interval
    // of 0 gives no checks.
    const std::tuple<float, float, int, int> cases[] = {
        {3, 1, 3, 1}, {10, 1, 10, 4}, {2.5f, 1, 2, 1}, {3.5f, 1, 4, 1}, {8, 0, 0, 1}};
    for (auto [period, interval, checks, maxFailures] : cases) {
        const auto tolerance = PingTolerance::For(period, interval);
        EXPECT_EQ(std::pair(tolerance.checks, tolerance.maxFailures), std::pair(checks, maxFailures)) << period;
    }
}

}  // namespace
}  // namespace Orv
