/*
 * Fixes the conventions that the maths code relies on: axes and turn directions, rounding, bounds
 * of random ranges, and how curves and colours are read. Rotations are mostly checked by turning a
 * known vector, since different quaternions can stand for the same rotation. Inputs with no unique
 * answer, such as opposite directions or a zero vector, have their results pinned too.
 */
#include "engine/core/math.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

// The tolerance of 0.001 lets expected values be written with four digits.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << fmt::format("{:.3f} is not {}", actual, expected);
}

TEST(Rotation, YawTurnsRightAndPitchLooksDown) {
    ExpectNear(Euler(0, 90, 0) * kForward, kRight);
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
    ExpectNear(Euler(0, 0, 90) * kRight, kUp);
    // Shows the order roll, pitch, yaw: roll leaves forward alone, a pitch of 30 gives (0, -0.5,
    // 0.866), and a yaw of 90 carries z over to x.
    ExpectNear(Euler(30, 90, 45) * kForward, {0.8660f, -0.5f, 0});
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
}

TEST(Rotation, EulerAnglesReadBackInOneTurn) {
    // Angles come back from 0 up to 360. At a pitch of 90, yaw and roll turn about the same axis,
    // and the whole turn is read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, -5}, {350, 270, 355}}, {{90, 40, 0}, {90, 40, 0}}, {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : cases) ExpectNear(EulerAngles(Euler(given)), read);
}

TEST(Rotation, SurvivesParallelAndOppositeDirections) {
    for (Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, -3))}) {
        ExpectNear(LookRotation(direction) * kForward, direction);
        // Opposite directions have a zero cross product, so an axis has to be chosen some other
        // way.
        ExpectNear(FromToRotation(direction, -direction) * direction, -direction);
    }
    ExpectNear(LookRotation(kRight) * kUp, kUp);
    ExpectNear(LookRotation(Vec3(0)) * kForward, kForward);
    // The short way from 350 to 40 is 50 degrees through zero, and a step of 20 ends at 10.
    EXPECT_NEAR(Angle(RotateTowards(Euler(0, 350, 0), Euler(0, 40, 0), 20), Euler(0, 10, 0)), 0, 1e-3);
    // Length is blended as well as direction: halfway between 1 and 3 is 2, and 2 * cos 45 =
    // 1.4142.
    ExpectNear(Slerp(kForward, kRight * 3.0f, 0.5f), {1.4142f, 0, 1.4142f});
}

TEST(Math, WholeNumbersAreSafeAndTakeHalvesToEven) {
    // A plain cast of NaN or an out-of-range double to int is undefined in C++, hence 0 and the
    // limits.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {NAN, 0}, {1e20, INT32_MAX}, {-kInfinity, INT32_MIN}};
    for (auto [value, whole] : cases) EXPECT_EQ(RoundToInt(value), whole) << value;
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(Repeat(-1, 5), 4);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    // A starting speed this high would carry the value past 1 unless it is held at the target.
    float velocity = 50;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST(Bounds, RaysEnterAtTheNearFace) {
    const Bounds box{{0, 0, 5}, {1, 1, 1}};
    EXPECT_EQ(box.Raycast({{0, 0, 0}, kForward}), 4);
    EXPECT_EQ(box.Raycast({{0, 0, 5}, kUp}), 0);
    EXPECT_FALSE(box.Raycast({{0, 0, 0}, -kForward}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, kForward}));
    // Turned by 45 degrees, the box reaches cos 45 + sin 45 = 1.4142 along x and z.
    ExpectNear(box.Transformed(Compose(Vec3(0), Euler(0, 45, 0), Vec3(1))).extents, {1.4142f, 1, 1.4142f});
}

TEST(Random, RangesKeepTheirBoundsAndRepeatBySeed) {
    Random first(7);
    Random second(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int draw = first.Range(-1, 2);
        drawn.insert(draw);
        ASSERT_EQ(draw, second.Range(-1, 2));
    }
    // The upper bound is left out, except that an empty range returns its lower bound.
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(Noise, IsContinuousAcrossCells) {
    EXPECT_NEAR(PerlinNoise(-0.001f, 2.4f), PerlinNoise(0.001f, 2.4f), 0.01);
    // Both points lie 0.3 into their cells, so equal results would mean that the pattern repeats.
    EXPECT_NE(PerlinNoise(0.3f, 2.4f), PerlinNoise(5.3f, 2.4f));
}

TEST(Color, ParsesDigitsAndNames) {
    EXPECT_EQ(Color::Parse("#ff800040")->ToHex(true), "FF800040");
    EXPECT_EQ(Color::Parse("#F00"), Color::Parse("Red"));
    for (const char* text : {"", "#", "#12345", "#GG0000", "FF0000"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Curve, FollowsKeysAndSlopesAndHoldsItsEnds) {
    // A key is time, value, slope in, slope out, and keys may come unsorted. The key at 0 gives no
    // slopes and leaves along the straight line to (1, 4), so 0.25 gives 1. Between 1 and 2 both
    // slopes are 0, and 0.25 along gives 4 * (1 - 0.15625) = 3.375.
    const Curve curve = *Curve::FromJson(*Json::Parse("[[2, 0, 0], [0, 0], [1, 4, 4, 0]]"));
    const std::pair<float, float> cases[] = {{-1, 0}, {0.25f, 1}, {1, 4}, {1.25f, 3.375f}, {9, 0}};
    for (auto [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_FALSE(Curve::FromJson(*Json::Parse("[[1]]")));
    EXPECT_EQ(Gradient::FromJson(Json::Array({"black", "white", "red"}))->Evaluate(0.25f), Color::Gray());
}

}  // namespace
}  // namespace Engine
