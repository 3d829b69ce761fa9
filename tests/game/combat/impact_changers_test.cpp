/*
 * Checks the changers that apply a buff's settings to a unit's attributes: once for good,
 * repeatedly, or for a limited time. A test builds a changer from a delta, starts it with a target
 * and a runner object, and reads the target's values as simulated time passes. The last test
 * covers a start without a target and the factory, which needs a component in the scene before it
 * can create changers.
 */
#include "game/combat/buffs/impact_changers.h"

#include "support/firing_range.h"

namespace Testing {
namespace {

class ImpactChangers : public RangeTest {
protected:
    // Clamper takes minimum, current and maximum, so hit points start at 50 out of 100 and armour
    // at 10 out of 20.
    Settings target{{Setting::HP, Clamper(0, 50, 100)}, {Setting::Armor, Clamper(0, 10, 20)}};
    const Object& runner = range.Make("{}");
};

// Jump is included because the target lacks it, which shows that a changer does not add settings.
// The three equal numbers in each Clamper make the value the same whichever of them is read.
Settings Delta(float share, float duration = 1, float count = 3) {
    return {{Setting::HP, Clamper(share, share, share)},
            {Setting::Jump, Clamper(1, 1, 1)},
            {Setting::Duration, Clamper(duration, duration, duration)},
            {Setting::Count, Clamper(count, count, count)}};
}

TEST_F(ImpactChangers, AShareOfTheMaximumIsAddedWithinTheRangeAndUnknownNamesAreLeftAlone) {
    PermanentChanger changer(Delta(0.1f));
    changer.Begin({&target, &runner});
    EXPECT_EQ(target[Setting::HP].Current(), 60);
    EXPECT_FALSE(target.Contains(Setting::Jump));
    // 60 + 0.9 x 100 would be 150, so the maximum cuts it to 100. The changer is a temporary, and
    // its effect outlasts it.
    PermanentChanger(Delta(0.9f)).Begin({&target, &runner});
    EXPECT_EQ(target[Setting::HP].Current(), 100);
    EXPECT_EQ(target[Setting::Armor].Current(), 10);
}

TEST_F(ImpactChangers, APeriodicChangerAppliesCountTimesAndEnds) {
    // Duration is the time between applications. They come at the start, after 2 and after 4
    // seconds, giving 60, 70 and 80; the end is reported one more interval later, after 6.
    PeriodicChanger changer(Delta(0.1f, 2, 3));
    changer.Begin({&target, &runner});
    EXPECT_EQ(target[Setting::HP].Current(), 60);
    RunSeconds(2.05f);
    EXPECT_EQ(target[Setting::HP].Current(), 70);
    RunSeconds(2);
    EXPECT_EQ(target[Setting::HP].Current(), 80);
    EXPECT_FALSE(changer.IsEnded());
    RunSeconds(2);
    EXPECT_TRUE(changer.IsEnded());
    EXPECT_EQ(target[Setting::HP].Current(), 80);

    // The explicit count of 0 wins over the 3 inside the delta, so nothing is applied and the
    // changer ends at once.
    PeriodicChanger none(Delta(0.1f), 2, 0);
    none.Begin({&target, &runner});
    EXPECT_TRUE(none.IsEnded());
    EXPECT_EQ(target[Setting::HP].Current(), 80);
}

TEST_F(ImpactChangers, ATimedChangerPutsBackWhatWasThereAtItsStart) {
    TimerChanger changer(Delta(0.2f, 1));
    changer.Begin({&target, &runner});
    EXPECT_EQ(target[Setting::HP].Current(), 70);
    target[Setting::HP].SetCurrent(5);
    RunSeconds(1.05f);
    // The value saved at the start comes back; taking the 20 off again would not give 50 from 5.
    EXPECT_EQ(target[Setting::HP].Current(), 50) << "changes by others in the meantime are undone too";
}

TEST_F(ImpactChangers, AStartWithoutAttributesIsIgnored) {
    PermanentChanger changer(Delta(0.1f));
    changer.Begin({nullptr, &runner});
    // Begin without attributes logs the single error counted below, and Apply after it must
    // neither crash nor log another.
    changer.Apply();
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
    EXPECT_EQ(ImpactFactory::CreateImpact(ImpactType::Permanent, Delta(0.1f)), nullptr) << "no factory is in the scene";
    range.Make(R"({"components": {"ImpactFactory": {}}})");
    EXPECT_NE(dynamic_cast<PeriodicChanger*>(ImpactFactory::CreateImpact(ImpactType::Periodic, Delta(0.1f)).get()), nullptr);
    // Even with a factory in the scene this type has no changer, so callers must expect null.
    EXPECT_EQ(ImpactFactory::CreateImpact(ImpactType::BuffDestroyer, Delta(0.1f)), nullptr);
}

}  // namespace
}  // namespace Testing
