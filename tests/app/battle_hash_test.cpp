#include "runner/battle_hash.h"

#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "runner/autopilot.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

constexpr float kFightSeconds = 8;

/// Plays the first seconds of a seeded battle in a fresh game and gives its fingerprint. `meddle` may change the simulation
/// once the battle has begun.
std::uint64_t FightAndHash(const std::function<void(Testing::Playthrough&)>& meddle = {}) {
    Testing::Playthrough play;
    play.Play("skip to hangar\n enter battle");
    if (meddle) meddle(play);
    const Testing::Autopilot autopilot(play);
    play.RunSeconds(kFightSeconds);
    EXPECT_GE(play.Get<IBattleController>().Units().size(), 2u) << "the battle had nobody in it";
    const std::uint64_t hash = Testing::BattleHash(play);
    play.Quit();
    return hash;
}

TEST(BattleHash, IsOneValueForOneSeedAndShowsADrift) {
    const std::uint64_t first = FightAndHash();
    EXPECT_EQ(FightAndHash(), first) << "two runs of one seed drifted apart";
    const std::uint64_t slower = FightAndHash([](Testing::Playthrough& play) {
        for (const auto& [id, unit] : play.Get<IBattleController>().Units()) {
            Clamper& speed = unit->Settings()[Setting::MovingSpeed];
            speed.SetCurrent(speed.Current() * 0.8f);
        }
    });
    EXPECT_NE(slower, first) << "slower soldiers left the same battle behind";
}

}  // namespace
}  // namespace Orv
