#include "runner/battle_hash.h"

#include <thread>

#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "runner/autopilot.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

constexpr float kFightSeconds = 8;
/// Real time that a slow machine adds to every frame; the game's own clock must not see it.
constexpr std::chrono::milliseconds kStall(4);

/// Plays the first seconds of a seeded battle in a fresh game and gives its fingerprint. `meddle` may change the simulation
/// once the battle has begun; `isStalled` makes every frame take longer in real time, from the start.
std::uint64_t FightAndHash(const std::function<void(Testing::Playthrough&)>& meddle = {}, bool isStalled = false) {
    Testing::Playthrough play;
    const Engine::Object stall;
    if (isStalled) play.beforeFrame.Subscribe(stall, [] { std::this_thread::sleep_for(kStall); });
    play.Play("skip to hangar\n enter battle");
    if (meddle) meddle(play);
    const Testing::Autopilot autopilot(play);
    play.RunSeconds(kFightSeconds);
    EXPECT_GE(play.Get<IBattleController>().Units().size(), 2u) << "the battle had nobody in it";
    const std::uint64_t hash = Testing::BattleHash(play);
    play.Quit();
    return hash;
}

TEST(BattleHash, IsOneValueForOneSeedHoweverSlowTheMachineAndShowsADrift) {
    const std::uint64_t first = FightAndHash();
    EXPECT_EQ(FightAndHash({}, true), first) << "a run whose frames took longer in real time drifted apart";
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
