#include "engine/core/text.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "runner/monkey.h"
#include "runner/screen_steps.h"
#include "support/game_fixture.h"
#include "support/rounds.h"

namespace Orv {
namespace {

constexpr int kActions = 300;
constexpr float kRandomInputBattleSeconds = 25;
/// Longer on one screen than this, and there is no way on from it.
constexpr float kDeadEndSeconds = 90;

/// Where the runs take over, in turn, so that the late screens get their share.
constexpr std::string_view kOpenings[] = {
    "", "skip to hangar", "find battle", "enter battle", "enter battle\n fight for 15",
};

/// The client logs every refusal as an error, and the server is right to refuse a made-up address and password, a name
/// typed at random, and a purchase that the screens offer of ammunition above the player's level.
constexpr std::string_view kRefusals[] = {"INTERNAL_IS_NOT_MATCHED_ACCOUNTS", "INTERNAL_INVALID_NICKNAME",
                                          "May be incorrect nick name?", "CANT_INSTALL_CONSUMABLE",
                                          "The server refused BuyConsumable"};

struct RandomInput : Testing::GameTest, testing::WithParamInterface<int> {
    /// Each start of the game loads the server's options again.
    void ShortenBattles() {
        beforeFrame.Clear();
        beforeFrame.Subscribe(owner, [] { IGameData::Options().battleDuration = kRandomInputBattleSeconds; });
    }

    const Object owner;
};

TEST_P(RandomInput, BreaksNothingAndFindsNoDeadEnd) {
    const int seed = GetParam();
    options.seed = seed;
    options.windowSize = {640, 360};
    ShortenBattles();
    Play(kOpenings[seed % std::size(kOpenings)]);

    Testing::Monkey monkey(*this, seed);
    // A run does not end on a screen that it has not been seen to leave.
    for (int action = 0; action < kActions || monkey.SecondsOnThisScreen() > 10; ++action) {
        if (!IsRunning()) ShortenBattles();
        monkey.Act();
        for (const std::string_view refusal : kRefusals) log.TakeErrors(refusal);
        ASSERT_THAT(log.Errors(), testing::IsEmpty()) << "at action " << action << '\n' << Testing::DescribeScreen(*this);
        ASSERT_LT(monkey.SecondsOnThisScreen(), kDeadEndSeconds) << Testing::DescribeScreen(*this);
    }
    fmt::print("seen: {}\n", Join(monkey.WindowsSeen(), " "));
    Testing::Figure("a run of random input held");
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomInput, testing::Range(0, Testing::Rounds(3, 2000)));

}  // namespace
}  // namespace Orv
