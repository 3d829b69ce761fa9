/*
 * Plays tweens in a test world and checks the number they drive. A tween from To() stands still
 * until the Tweener takes it through Add; from then on RunFrames moves it and it writes the
 * fixture's value. The frame counts rest on 60 frames to a second.
 */
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tweener.h"
#include "engine/tween/value_tween.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

class TweenTest : public Testing::WorldTest {
protected:
    std::shared_ptr<Tween> To(float end, float seconds) {
        auto tween =
            std::make_shared<ValueTween<float>>([this] { return value; }, [this](float next) { value = next; }, end, seconds);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    Tweener& tweener = world.Get<Tweener>();
    float value = 0;
};

TEST(Ease, BeginsAtZeroEndsAtOneAndFollowsItsEquation) {
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1) << EnumName(ease);
    }
    // At a quarter InQuad gives 0.25 * 0.25 = 0.0625 and OutQuad 1 - 0.75 * 0.75 = 0.4375. Unset
    // has to behave as OutQuad.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InQuad, 0.0625f},  {Ease::OutQuad, 0.4375f}, {Ease::Unset, 0.4375f},     {Ease::InOutCubic, 0.0625f},
        {Ease::OutSine, 0.3827f}, {Ease::InBack, -0.0641f}, {Ease::OutBounce, 0.4727f},
    };
    for (const auto& [ease, progress] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), progress, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayIsOver) {
    const auto tween = To(10, 1);
    tween->SetDelay(0.5f).SetRelative(true);
    tweener.Add(tween);
    RunFrames(20);
    // Frame 20 lies within the delay of 30 frames, so the tween must start from 100. At frame 60
    // it is half way to 110, at 105.
    value = 100;
    RunFrames(40);
    EXPECT_NEAR(value, 105, 0.01);
    RunFrames(60);
    EXPECT_EQ(value, 110);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    for (const auto& [type, end] : {std::pair(LoopType::Restart, 10), {LoopType::Yoyo, 0}, {LoopType::Incremental, 20}}) {
        value = 0;
        const auto tween = To(10, 0.1f);
        tween->SetLoops(2, type);
        tweener.Add(tween);
        // Two loops of 0.1 seconds take 12 frames, so 15 see them finished.
        RunFrames(15);
        EXPECT_EQ(value, end) << EnumName(type);
    }
}

TEST_F(TweenTest, CompletesLaterEvenAtLengthZeroAndItsCallbackMayMakeAndKillTweens) {
    const auto instant = To(1, 0);
    const auto victim = To(-5, 0);
    instant->OnComplete([&] {
        // The victim would set -5 in this same frame, but its turn comes after this kill. The
        // tween added next waits for the following frame, so value is 1 before it is 2.
        victim->Kill();
        tweener.Add(To(2, 0));
    });
    victim->OnComplete([] { ADD_FAILURE() << "a killed tween reported"; });
    const int id = tweener.Add(instant);
    tweener.Add(victim);
    EXPECT_EQ(value, 0);
    RunFrames(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(tweener.Find(id), nullptr);
    RunFrames(1);
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, ASequencePlaysInTurnAndEndsWithItsOwner) {
    SceneObject& owner = world.CreateObject("Owner");
    const auto sequence = std::make_shared<TweenSequence>();
    sequence->Append(To(10, 0.5f)).AppendInterval(0.5f).Append(To(0, 1)).SetOwner(owner);
    tweener.Add(sequence);
    RunFrames(45);
    EXPECT_EQ(value, 10);
    // Frame 89 is one short of the middle of the fall from 10 to 0. The sequence still takes one
    // step after Destroy, which brings it to 5, and then stays there.
    RunFrames(44);
    owner.Destroy();
    RunFrames(60);
    EXPECT_NEAR(value, 5, 0.01);
}

}  // namespace
}  // namespace Engine
