/*
 * Checks the vector, angle, intersection and spline helpers against values that can be worked out
 * by hand, with emphasis on degenerate input such as parallel lines, zero lengths and too few
 * points. The later tests use a world, because SceneMath estimates motion from samples taken at
 * the world's game time and keeps them between calls. Those tests therefore run a frame between
 * samples, except where two samples at one time are the point.
 */
#include "game/foundation/geometry/spatial_math.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/foundation/geometry/scene_math.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using namespace SpatialMath;

// Compares each axis by itself with an absolute tolerance. A NaN fails the comparison, so it
// cannot pass unnoticed.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(SpatialMath, NormalizesAnglesIntoATurnEvenWhenTheyAreHugeOrInfinite) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Whole turns other than zero read as 360, not 0. For 1e10, 27777777 turns are taken off and
    // 280 remains; its negative gives 360 - 280 = 80. Infinities give 0, while NaN passes through.
    const std::pair<float, float> cases[] = {{360, 360},   {720, 360},   {-90, 270},    {0, 0},    {370.5f, 10.5f},
                                             {1e10f, 280}, {-1e10f, 80}, {3.6e9f, 360}, {kInf, 0}, {-kInf, 0}};
    for (const auto [angle, normal] : cases) EXPECT_FLOAT_EQ(NormalizeAngle(angle), normal) << angle;
    EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<float>::quiet_NaN())));
}

TEST(SpatialMath, ReadsBackTheEnginesEulerAnglesAndZeroForNoTurn) {
    // The quaternion's constructor takes w first, so this is the identity.
    ExpectNear(EulerAngles(Quat(1, 0, 0, 0)), Vec3(0));
    // Close to straight up or down the pitch snaps to the pole: 89 reads back as 90 with the yaw
    // kept, while 85 is still read exactly.
    const std::pair<Vec3, Vec3> cases[] = {{{30, 40, 50}, {30, 40, 50}},   {{340, 200, 10}, {340, 200, 10}},
                                           {{85, 10, 20}, {85, 10, 20}},   {{90, 30, 0}, {90, 30, 0}},
                                           {{270, 120, 0}, {270, 120, 0}}, {{89, 10, 0}, {90, 10, 0}}};
    for (const auto& [angles, read] : cases) ExpectNear(EulerAngles(Euler(angles)), read, 0.05f);
    // Not renormalised: the same turn at twice the length reads the same.
    ExpectNear(EulerAngles(Euler(30, 40, 50) * 2.0f), Vec3(30, 40, 50), 0.05f);
}

TEST(SpatialMath, SolvesCubicsWithOneTwoOrThreeRealRoots) {
    // This is (x - 1)²(x + 2), and the double root is reported twice, so the count is 3 and not 2.
    CubicRoots roots = SolveCubic(1, 0, -3, 2);
    EXPECT_EQ(roots.count, 3);
    EXPECT_NEAR(roots.x1, -2, 1e-4f);
    EXPECT_NEAR(roots.x2, 1, 1e-4f);
    EXPECT_NEAR(roots.x3, 1, 1e-4f);

    // The roots are 1, 2 and 3 but come back as 3, 1, 2: callers cannot rely on sorted roots.
    roots = SolveCubic(1, -6, 11, -6);
    EXPECT_EQ(roots.count, 3);
    EXPECT_NEAR(roots.x1, 3, 1e-3f);
    EXPECT_NEAR(roots.x2, 1, 1e-3f);
    EXPECT_NEAR(roots.x3, 2, 1e-3f);

    roots = SolveCubic(1, 0, 1, 1);
    EXPECT_EQ(roots.count, 1);
    // The single root has no short form, so it is put back into the equation. The unused roots are
    // NaN, and the count tells which ones may be read.
    EXPECT_NEAR(roots.x1 * roots.x1 * roots.x1 + roots.x1 + 1, 0, 1e-4f);
    EXPECT_TRUE(std::isnan(roots.x2) && std::isnan(roots.x3));

    // A negative argument needs its sign handled apart, since a plain power with a fractional
    // exponent gives NaN for it.
    EXPECT_NEAR(CubeRoot(-8), -2, 1e-5f);
    EXPECT_EQ(CubeRoot(0), 0);
}

TEST(SpatialMath, SignsAnglesByTheNormal) {
    const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // The first vector is turned a quarter about the normal before the product is taken: x becomes
    // y, which gives 1 with y. Swapping the two vectors flips the sign.
    EXPECT_FLOAT_EQ(SignedDotProduct(x, y, z), 1);
    EXPECT_FLOAT_EQ(SignedDotProduct(y, x, z), -1);
    // Opposite vectors give 0, not half a turn, because the sign factor is zero for them.
    EXPECT_FLOAT_EQ(SignedVectorAngle(x, -x, z), 0);
    EXPECT_NEAR(SignedVectorAngle(x, y, z), kPi / 2, 1e-6f);
    EXPECT_NEAR(SignedVectorAngle(x, -y, z), -kPi / 2, 1e-6f);
    // The product is slightly above 1 here and has to be limited before the arc cosine, which
    // would otherwise return NaN.
    EXPECT_FLOAT_EQ(DotProductAngle(Vec3(1.0001f, 0, 0), x), 0);
    EXPECT_FLOAT_EQ(AngleVectorPlane(x, z), 0);
    EXPECT_FLOAT_EQ(AngleVectorPlane(z, z), kPi / 2);
}

TEST(SpatialMath, TellsWhichSideOfASegmentAPointLies) {
    const Vec3 a{0, 0, 0}, b{2, 0, 0};
    // 0 means on the segment, 1 before its start and 2 beyond its end. The ends differ: the start
    // itself counts as 1, the end as 0.
    const std::pair<Vec3, int> cases[] = {{a, 1}, {b, 0}, {{1, 0, 0}, 0}, {{3, 0, 0}, 2}, {{-1, 0, 0}, 1}};
    for (const auto& [point, side] : cases) EXPECT_EQ(PointOnWhichSideOfLineSegment(a, b, point), side) << point.x;
    ExpectNear(ProjectPointOnLineSegment(a, b, {5, 1, 0}), b);
    // A segment of no length yields its one point, without a division by zero.
    ExpectNear(ProjectPointOnLineSegment(a, a, {5, 1, 0}), a);
}

TEST(SpatialMath, IntersectsLinesOnlyWhenTheyAreCoplanarAndNotParallel) {
    Vec3 hit;
    // A gap of 0.00005 between the lines still counts as coplanar, while 0.001 does not.
    EXPECT_TRUE(LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 0.00005f, 0}, {0, 0, 1}));
    EXPECT_FALSE(LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 0.001f, 0}, {0, 0, 1}));
    ExpectNear(hit, Vec3(0));
    // Lines half a degree apart are treated as parallel.
    const Vec3 turned{std::cos(0.5f * kDegToRad), 0, std::sin(0.5f * kDegToRad)};
    EXPECT_FALSE(LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, turned));

    Vec3 point, direction;
    // Planes this close to parallel give false and a zero point, yet the direction is still
    // written, as the plain cross product without being made unit.
    EXPECT_FALSE(PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 0, 0}, Normalized(Vec3(0, 1, 0.001f)), {0, 1, 0}));
    ExpectNear(point, Vec3(0));
    ExpectNear(direction, glm::cross(Vec3(0, 1, 0), Normalized(Vec3(0, 1, 0.001f))));
    EXPECT_TRUE(PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {3, 0, 0}));
    ExpectNear(point, Vec3(3, 2, 0));
}

TEST(SpatialMath, ParallelLinesAndPlanesGiveFalseAndZeroes) {
    // The outputs start at 9, so zeroes afterwards show that a failed call overwrites them.
    Vec3 first(9), second(9);
    EXPECT_FALSE(ClosestPointsOnTwoLines(first, second, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    ExpectNear(first, Vec3(0));
    ExpectNear(second, Vec3(0));
    // One line runs along x and the other along z through (3, 1, 5). They come closest at x = 3,
    // one unit apart in height.
    EXPECT_TRUE(ClosestPointsOnTwoLines(first, second, {0, 0, 0}, {1, 0, 0}, {3, 1, 5}, {0, 0, 1}));
    ExpectNear(first, Vec3(3, 0, 0));
    ExpectNear(second, Vec3(3, 1, 0));

    Vec3 hit(9);
    EXPECT_FALSE(LinePlaneIntersection(hit, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}));
    ExpectNear(hit, Vec3(0));
    // The direction is made unit before it is scaled, so only a unit direction reaches the plane.
    EXPECT_TRUE(LinePlaneIntersection(hit, {0, 4, 0}, {0, -2, 0}, {0, 1, 0}, {0, 1, 0}));
    // The distance is -3 / -2 = 1.5, measured in lengths of the given direction. Walked along the
    // unit direction from 4, it ends at 2.5 instead of the plane's 1.
    ExpectNear(hit, Vec3(0, 2.5f, 0));

    // A zero vector has no direction, so both length helpers return NaN; callers must rule it out
    // beforehand.
    EXPECT_TRUE(std::isnan(SetVectorLength(Vec3(0), 2).x));
    EXPECT_TRUE(std::isnan(AddVectorLength(Vec3(0), 2).x));
    // The length of 5 shrinks by 2.5, which halves each part.
    ExpectNear(AddVectorLength({0, 3, 4}, -2.5f), Vec3(0, 1.5f, 2));
}

TEST(SpatialMath, CrossesSegmentsAndRectangles) {
    // Segments that merely share their starting point do not count as crossing.
    EXPECT_FALSE(AreLineSegmentsCrossing({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}));
    // The two lie one unit apart in height and still cross: what counts is whether the closest
    // points fall within both segments.
    EXPECT_TRUE(AreLineSegmentsCrossing({-1, 0, 0}, {1, 0, 0}, {0, 1, -1}, {0, 1, 1}));
    EXPECT_FALSE(AreLineSegmentsCrossing({0, 0, 0}, {0, 0, 0}, {0, 1, -1}, {0, 1, 1}));

    const Vec3 a{0, 0, 0}, b{2, 0, 0}, c{2, 0, 2}, d{0, 0, 2};
    // A point on the edge counts as inside. This function takes opposite corners in pairs, a, c,
    // b, d, whereas IsLineInRectangle below takes them in order round the rectangle.
    EXPECT_TRUE(IsPointInRectangle({2, 0, 1}, a, c, b, d));
    EXPECT_FALSE(IsPointInRectangle({3, 0, 1}, a, c, b, d));
    EXPECT_FALSE(IsPointInRectangle(a, a, a, b, d));
    // Both ends lie outside, so the line has to be tested against the edges as well.
    EXPECT_TRUE(IsLineInRectangle({-1, 0, 1}, {3, 0, 1}, a, b, c, d));
    EXPECT_FALSE(IsLineInRectangle({-1, 0, 3}, {3, 0, 3}, a, b, c, d));

    Vec3 normal, centroid;
    PlaneFrom3Points(normal, centroid, {0, 0, 0}, {3, 0, 0}, {0, 0, 3});
    ExpectNear(centroid, Vec3(1, 0, 1));
    // The normal's sign depends on the order of the points, so only its axis is compared.
    ExpectNear(glm::abs(normal), Vec3(0, 1, 0));
}

TEST(SpatialMath, WalksAndCutsACatmullRomSpline) {
    const std::vector<Vec2> points{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    // Four points are needed, and fewer give zero. The curve runs between the second and third;
    // the outer two merely shape it.
    EXPECT_EQ(GetPointOnSpline(0.5f, std::span(points).first(3)), Vec2(0));
    EXPECT_EQ(GetPointOnSpline(0, points), points[1]);
    EXPECT_EQ(GetPointOnSpline(1, points), points[2]);
    EXPECT_THROW(GetPointOnSpline(-0.5f, points), std::out_of_range);

    const std::vector<Vec2> line{{0, 0.5f}, {10, 0.5f}};
    const auto crossings = GetLineSplineIntersections(line, points);
    ASSERT_EQ(crossings.size(), 1u);
    // A crossing is returned as a position along the spline, so it is turned back into a point to
    // compare its height.
    EXPECT_NEAR(GetPointOnSpline(crossings[0], points).y, 0.5f, 1e-4f);
    EXPECT_TRUE(GetLineSplineIntersections(line, std::span(points).first(3)).empty());
}

TEST(SpatialMath, SubtractsAndAddsRotationsBack) {
    const Quat a = Euler(10, 20, 30), b = Euler(-40, 70, 5);
    const Quat back = AddRotation(a, SubtractRotation(b, a));
    // A quaternion and its negative are the same rotation, hence the absolute value of the
    // product.
    EXPECT_NEAR(std::abs(glm::dot(back, b)), 1, 1e-5f);
    ExpectNear(RotateVectorFromTo(a, b, {1, 2, 3}), b * glm::inverse(a) * Vec3(1, 2, 3));
    ExpectNear(GetForwardVector(Euler(0, 90, 0)), Vec3(1, 0, 0));
}

using SceneMathTest = Testing::WorldTest;

TEST_F(SceneMathTest, ReadsASteadyAccelerationBackAsItself) {
    const Vec3 acceleration{0, -9.8f, 2};
    Vec3 estimate;
    for (int sample = 0; sample < 8; ++sample) {
        const float t = world.GetClock().Game();
        // Positions follow ½at² plus a constant speed of 4, which must not show in the estimate.
        // With a window of 5, the fifth sample, index 4, is the first to give a result.
        const bool ready = SceneMath::LinearAcceleration(world, estimate, 0.5f * acceleration * t * t + Vec3(4, 0, 0) * t, 5);
        EXPECT_EQ(ready, sample >= 4) << sample;
        if (ready) ExpectNear(estimate, acceleration, 0.05f);
        RunFrames(1);
    }
}

// A window of 1 is still not enough for an estimate, as two changes of rotation have to be
// compared.
TEST_F(SceneMathTest, WaitsForThreeSamplesAndRefusesTwoAtOneTime) {
    Vec3 estimate;
    EXPECT_FALSE(SceneMath::AngularAcceleration(world, estimate, Quat(1, 0, 0, 0), 1));
    RunFrames(1);
    EXPECT_FALSE(SceneMath::AngularAcceleration(world, estimate, Euler(0, 1, 0), 1));
    // The third sample shares its time with the second. No rate can be formed over zero time, so
    // the call fails and the estimate stays zero.
    EXPECT_FALSE(SceneMath::AngularAcceleration(world, estimate, Euler(0, 2, 0), 1));
    ExpectNear(estimate, Vec3(0));
    // Three more frames push the irregular first samples out of the window, leaving turns of 0, 10
    // and 20 degrees, whose rate does not change.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        SceneMath::AngularAcceleration(world, estimate, Euler(0, 10.0f * static_cast<float>(frame), 0), 1);
    }
    // A steady turn of 10 degrees a frame.
    ExpectNear(estimate, Vec3(0), 5);
    // 270 degrees is taken the short way round as -90, and over half a second that makes -180 a
    // second.
    ExpectNear(SceneMath::RotDiffToSpeedVec(Euler(0, 270, 0), 0.5f), Vec3(0, -180, 0), 0.01f);
}

TEST_F(SceneMathTest, MovesAChildWithItsParent) {
    Quat rotation;
    Vec3 position;
    // Init must come first; until then the call throws.
    EXPECT_THROW(SceneMath::TransformWithParent(world, rotation, position, {}, {}, {}, {}, {}, {}), std::logic_error);
    SceneMath::Init(world);
    const Quat start = Euler(0, 30, 0), child = Euler(10, 0, 0);
    // With the parent still at its starting pose, the child must come out exactly where it began.
    SceneMath::TransformWithParent(world, rotation, position, start, {1, 0, 0}, start, {1, 0, 0}, child, {1, 0, 2});
    ExpectNear(position, Vec3(1, 0, 2));
    // The parent turns from 30 to 120 degrees and moves to the origin. The child's offset of (0,
    // 0, 2) turns by the same 90 degrees and ends at (2, 0, 0).
    SceneMath::TransformWithParent(world, rotation, position, Euler(0, 120, 0), {0, 0, 0}, start, {1, 0, 0}, child, {1, 0, 2});
    ExpectNear(position, Euler(0, 90, 0) * Vec3(0, 0, 2));
    EXPECT_NEAR(std::abs(glm::dot(rotation, Euler(0, 90, 0) * child)), 1, 1e-5f);
}

}  // namespace
}  // namespace Orv
