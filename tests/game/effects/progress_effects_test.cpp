/*
 * Checks effects that fade in and out by driving a particle system's emission rate over time. The
 * rate given in the JSON is taken as the full value when the effect is made and the system is set
 * to zero, after which viewing raises it and hiding lowers it again.
 */
#include "game/effects/progress/progress_effects.h"

#include "engine/render/particle_system.h"
#include "support/firing_range.h"

namespace Testing {
namespace {

class ProgressEffects : public RangeTest {
protected:
    ProgressEffects() {
        ClassRegistry& classes = world.GetResources().Classes();
        classes.Add<ParticleSystem>();
        classes.Add<EffectWithProgressRate>();
        classes.Add<EffectWithRateDependentByRadius>();
    }
};

TEST_F(ProgressEffects, AParticleEffectStartsBareAndThickensToTheRateThatItWasMadeWith) {
    SceneObject& motes =
        range.Make(R"({"components": {"ParticleSystem": {"loop": true, "rate": 30}, "EffectWithProgressRate": {}}})");
    auto& effect = *motes.GetComponent<EffectWithProgressRate>();
    const ParticleSystem& system = *motes.GetComponent<ParticleSystem>();
    // The authored rate of 30 has moved into the effect as its maximum, so the system emits
    // nothing before it is viewed.
    EXPECT_EQ(system.settings.rate, 0);
    EXPECT_EQ(effect.MaxProgress(), 30);

    bool shown = false;
    effect.View(0, 0, 0, [&] { shown = true; });
    RunSeconds(0.5f);
    // Halfway through, the rate must be clearly between its ends; the wide limits leave the exact
    // curve open.
    EXPECT_GT(system.settings.rate, 5);
    EXPECT_LT(system.settings.rate, 25);
    RunSeconds(0.7f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(system.settings.rate, 30);
}

TEST_F(ProgressEffects, AnAreaOfParticlesKeepsItsDensityAsItsRadiusGrows) {
    SceneObject& motes = range.Make(
        R"({"components": {"ParticleSystem": {"loop": true, "rate": 50, "radius": 5}, "EffectWithRateDependentByRadius": {}}})");
    auto& effect = *motes.GetComponent<EffectWithRateDependentByRadius>();
    // Set before viewing, so the effect rises to the scaled rate. The rate follows the radius in
    // proportion: 50 * 10 / 5 = 100, not the 200 that the area would give.
    effect.SetRadius(10);
    effect.View(0, 0, 0);
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(motes.GetComponent<ParticleSystem>()->settings.radius, 10);
    EXPECT_FLOAT_EQ(motes.GetComponent<ParticleSystem>()->settings.rate, 100);
    effect.Hide(0, 0, 0);
    RunSeconds(1.2f);
    EXPECT_EQ(motes.GetComponent<ParticleSystem>()->settings.rate, 0);
}

}  // namespace
}  // namespace Testing
