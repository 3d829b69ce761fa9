/*
 * Runs small visual effects, namely a flipbook, a random breaker, an engine exhaust and a spark
 * emitter, and checks them at chosen moments or numbers. Randomness is taken out by chances of 0
 * and 1 or by looking outside the random span. The flipbook test has to reckon with the time its
 * scene was loaded, because the tile follows that clock and not the moment of building.
 */
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/effects/fx/effect_breaker.h"
#include "game/effects/fx/engine_jet.h"
#include "game/effects/fx/particle_breaker.h"
#include "game/effects/fx/sprite_sheet_player.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

struct SmallEffects : Testing::SoldierTest {};

TEST_F(SmallEffects, AFlipbookRunsItsTilesRowByRowOnItsScenesClockAndStopsBeforeTheLastUnlessItLoops) {
    // Eight tiles at 10 a second: the scene's clock goes round them every 0.8 s.
    const double loaded = Me().Owner().GetScene().LoadedAt();
    const auto sinceLoaded = [&] { return std::fmod(Time::Now() - loaded, 0.8); };
    // Waits until the clock is 0.22 s into a round, in the middle of tile 2. The target is written
    // as 1.02, one round later, because fmod keeps the sign and 0.22 less the time elapsed could
    // be negative. From 0.5 s the wait is 0.52 s, which ends at 1.02, or 0.22.
    RunSeconds(static_cast<float>(std::fmod(1.02 - sinceLoaded(), 0.8)));
    SceneObject& sheet =
        Build(R"({"components": {"MeshRenderer": {"mesh": {"box": [1, 1, 0.1]}, "material": "Materials/GeneratorLamp"},
        "Spritesheetplayer": {"uvTieX": 4, "uvTieY": 2, "fps": 10}}})",
              {0, 1, 4});
    // The waits are computed from the player's scene, so they hold only if the sheet's scene was
    // loaded at the same time.
    ASSERT_EQ(sheet.GetScene().LoadedAt(), loaded);
    const auto& player = *sheet.GetComponent<Spritesheetplayer>();
    RunFrames(1);
    EXPECT_EQ(player.LastIndex(), 2) << "a flipbook that comes late starts at the tile of its scene's clock";
    RunSeconds(static_cast<float>(0.55 - sinceLoaded()));
    EXPECT_EQ(player.LastIndex(), 5) << "half a second past a round of the scene's clock";
    // Scale comes first and then offset. Tile 5 of a 4 by 2 sheet is row 1, column 1 counted from
    // zero: x starts at 1/4, and y at 0 because rows run from the top down while the offset counts
    // from the bottom.
    const Vec4 tile = sheet.GetComponent<MeshRenderer>()->OwnMaterial().GetVector("_MainTex_ST");
    EXPECT_EQ(tile, Vec4(0.25f, 0.5f, 0.25f, 0)) << "second row, second column";
    // At 0.75 s the clock points to tile 7, the last. Without looping the player switches itself
    // off and stays at 6.
    RunSeconds(static_cast<float>(0.75 - sinceLoaded()));
    EXPECT_FALSE(player.IsEnabled());
    EXPECT_EQ(player.LastIndex(), 6);
}

TEST_F(SmallEffects, ABreakerShowsItsObjectsByChanceAndTouchesThemOnlyOnAChange) {
    for (const float chance : {0.0f, 1.0f}) {
        SceneObject& broken =
            Build(fmt::format(R"({{"components": {{"EffectBreaker": {{"disabledObjects": ["Spark"], "effectChance": {}}}}},
            "children": [{{"name": "Spark"}}]}})",
                              chance),
                  {});
        SceneObject& spark = *broken.Find("Spark");
        EXPECT_EQ(spark.IsActive(), chance == 1) << chance << ": switched off on the first enable, or never touched";
        // Sets the spark to the opposite of what the breaker chose. The chance is certain, so
        // enabling again gives the same outcome, and a breaker that applied it anyway would undo
        // this.
        spark.SetActive(chance != 1);
        broken.SetActive(false);
        broken.SetActive(true);
        EXPECT_EQ(spark.IsActive(), chance != 1) << chance << ": no change, so nothing is touched";
    }
}

TEST_F(SmallEffects, AnExhaustFadesWithSpeedOrGoesOutBelowIt) {
    SceneObject& exhaust =
        Build(R"({"children": [{"name": "Jet", "children": [{"name": "Smoke", "components": {"ParticleSystem": {}}}]}]})", {});
    DrawEngineJet jet(exhaust);
    // The particle system sits on Smoke, a child of Jet, so the search by name must look below the
    // object it finds.
    const auto systems = jet.FindEffects(exhaust, "Jet");
    ASSERT_EQ(systems.size(), 1U);
    EXPECT_TRUE(jet.FindEffects(exhaust, "Nozzle").empty());
    // 6 lies half way between 2 and 10, so alpha lies half way between 0.2 and 1, at 0.6.
    jet.DrawJet(systems, 2, 10, 0.2f, 1, false, 6);
    EXPECT_NEAR(systems[0]->settings.color.a, 0.6f, 1e-5f);
    // The two bounds are equal here, so the span is zero. The result must be the lower alpha, not
    // a division by zero.
    jet.DrawJet(systems, 2, 2, 0.2f, 1, false, 6);
    EXPECT_NEAR(systems[0]->settings.color.a, 0.2f, 1e-5f);
    // 1 lies below the lower bound of 2 and the flag is set, so the object is switched off. Alpha
    // stays at 0.2.
    jet.DrawJet(systems, 2, 10, 0.2f, 1, true, 1);
    EXPECT_FALSE(systems[0]->Owner().IsActive());
    EXPECT_NEAR(systems[0]->settings.color.a, 0.2f, 1e-5f);
}

TEST_F(SmallEffects, SparksWorkAWhileThenRest) {
    SceneObject& sparks = Build(R"({"components": {"ParticleSystem": {"loop": true, "rate": 20},
        "ParticleBreaker": {"workTime": 2, "silenceTime": 10, "randomizeRatio": 0.5}}})",
                                {});
    const auto& system = *sparks.GetComponent<ParticleSystem>();
    // The checks lie on either side of the span from 1 s to 2 s that a work time of 2 and a ratio
    // of 0.5 allow: 0.95 s is before it and 0.95 + 1.1 = 2.05 s after it.
    RunSeconds(0.95f);
    EXPECT_TRUE(system.IsEmitting());
    RunSeconds(1.1f);
    EXPECT_FALSE(system.IsEmitting());
}

}  // namespace
}  // namespace Orv
