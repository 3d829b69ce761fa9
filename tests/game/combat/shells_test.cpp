/*
 * Fires shells from a pool into a running scene and checks where they are once some time has
 * passed. Pools() writes one shell's description as JSON, lays it over the game's resources and
 * returns a newly bound pool manager. It has to run first, since it supplies both the description
 * and the manager; a test then takes a shell, activates it and lets time run.
 */
#include "game/combat/shells/shell.h"
#include "game/combat/shells/shell_pool.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/foundation/bus/static_container.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

class Shells : public CatalogueRangeTest {
protected:
    /// The pools of a battle whose shell "Round" has this component.
    ShellPoolManager& Pools(std::string_view component) {
        WriteWholeFile(m_folder / ("resources/" + ShellPool::GetShellResPath("Round") + ".json"),
                       fmt::format(R"({{"components": {{{}}}}})", component));
        Resources::Current().Files().Overlay(m_folder / "");
        range->services.Bind<ShellPoolManager>().ToNew<ShellPoolManager>();
        return range->services.Get<ShellPoolManager>();
    }

    const Quat ahead = Euler(0, 0, 0);

private:
    TemporaryFolder m_folder;
};

TEST_F(Shells, OneBurstsOnAWallAndIsTheNextToBeFired) {
    ShellPoolManager& pools = Pools(R"("Shell": {"speed": 100, "trackingOwnersEnabled": true})");
    EXPECT_EQ(pools.GetShell("Unknown", Vec3(0), ahead), nullptr);
    range->Make(R"({"position": [0, 500, 30], "components": {"BoxCollider": {}}})");
    MessageLog voice;
    StaticContainer::Instance().AddSubscriber(voice);

    Shell& shell = *pools.GetShell("Round", {0, 500, 0}, ahead);
    shell.Activate({.ownerId = 900, .hitMask = LayerMask::All()});
    RunSeconds(0.2f);
    // At a speed of 100 the shell is 20 m along, still short of the wall. Another 0.2 s would
    // carry it to 40, so it stops at the near face, 30 - 0.5 = 29.5.
    EXPECT_EQ(Shell::ActiveShells(900).size(), 1u);
    RunSeconds(0.2f);
    EXPECT_NEAR(shell.Owner().Position().z, 29.5f, 0.01f);
    EXPECT_TRUE(Shell::ActiveShells(900).empty());
    ASSERT_EQ(voice.heard.size(), 1u);
    EXPECT_EQ(voice.heard[0].second.Get<VoiceEventKey>(), VoiceEventKey::MissedShot);
    EXPECT_EQ(pools.GetShell("Round", Vec3(0), ahead), &shell);
}

TEST_F(Shells, AFallingOneGathersSpeedAndEndsAtItsRange) {
    Shell& shell = *Pools(R"("IRCM": {"speed": 40, "maxDistance": 20})").GetShell("Round", {0, 500, 0}, ahead);
    shell.Activate({});
    RunFrames(2);
    // The second frame falls further than the first: (10 + 17.5) / 60 is 0.458 m in all, so y is
    // near 499.542.
    EXPECT_NEAR(shell.Owner().Position().y, 500 - (10 + 17.5f) / 60, 0.001f);
    RunSeconds(1);
    EXPECT_FALSE(shell.Owner().IsActive());
    EXPECT_NEAR(shell.Owner().Position().y, 480, 1);
}

}  // namespace

}  // namespace Testing
