/*
 * Supplies stateless geometry on vectors, quaternions, lines, planes and splines, and poses scene
 * objects with it. Larger operations rest on a few small ones: segment crossings on
 * ClosestPointsOnTwoLines, spline crossings on SolveCubic, and object alignment on Look.
 * Directions and plane normals are often used without being normalised, so callers must mind where
 * a unit vector is expected. Intersection functions report lines or planes that do not meet by
 * returning false.
 */
#include "game/foundation/geometry/spatial_math.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Orv::SpatialMath {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kFourPi = 12.566371f;
constexpr double kOneThird = 0.3333333432674408;  ///< The single-precision third, widened.
// Half the sine of the pitch: 0.4995 stands for a sine of 0.999, or about 87.4 degrees.
constexpr float kPoleThreshold = 0.4995f;
/// From here on a float holds only whole numbers, and a remainder is exact where stepping by 360 would still be.
constexpr float kLargeAngle = 16777216.0f;  ///< Degrees.

// Gives NaN outside -1 to 1, so callers whose cosine may overshoot by rounding have to clamp it
// first.
float Acos(float value) {
    return static_cast<float>(std::acos(static_cast<double>(value)));
}
float Cos(float value) {
    return static_cast<float>(std::cos(static_cast<double>(value)));
}
float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float Asin(float value) {
    return static_cast<float>(std::asin(static_cast<double>(value)));
}
// Needs a vector of non-zero length; a zero vector gives NaN components.
Vec3 Normalize(Vec3 v) {
    return v * (1 / std::sqrt(glm::dot(v, v)));
}
// Dividing by the squared length makes this a true inverse for quaternions that are not of unit
// length too. The constructor takes w first.
Quat InverseOf(Quat a) {
    const float norm = a.x * a.x + a.y * a.y + a.z * a.z + a.w * a.w;
    return Quat(a.w / norm, -a.x / norm, -a.y / norm, -a.z / norm);
}
// A shorter form of q v q⁻¹ that holds for unit quaternions only.
Vec3 Rotate(Quat q, Vec3 v) {
    const Vec3 axis(q.x, q.y, q.z);
    const Vec3 t = 2.0f * glm::cross(axis, v);
    return v + q.w * t + glm::cross(axis, t);
}

}  // namespace

// Solves a x³ + b x² + c x + d = 0 for real roots, after dividing by `a`, which must not be 0. The
// sign of the discriminant picks the case. For 1, -6, 11, -6 it is negative, the shift is -2, and
// the roots come out as 3, 1, 2, so callers can't count on their order.
CubicRoots SolveCubic(float a, float b, float c, float d) {
    b /= a;
    c /= a;
    d /= a;
    const float q = (3 * c - b * b) / 9;
    const float r = (9 * b * c - 27 * d - 2 * b * b * b) / 54;
    const float discriminant = q * q * q + r * r;
    const float shift = b / 3;
    if (discriminant < 0) {
        const float theta = Acos(r / std::sqrt(-(q * q * q)));
        const float m = 2 * std::sqrt(-q);
        return {3, m * Cos(theta / 3) - shift, m * Cos((theta + kTwoPi) / 3) - shift, m * Cos((theta + kFourPi) / 3) - shift};
    }
    if (discriminant > 0) {
        const float root = std::sqrt(discriminant);
        // One real root. The unused slots are NaN, which fails every range check, so
        // GetLineSplineIntersections can test all three without reading the count.
        return {1, CubeRoot(r + root) + CubeRoot(r - root) - shift, kNaN, kNaN};
    }
    // A discriminant of 0 means a repeated root, which is listed twice.
    const float single = CubeRoot(r);
    return {3, 2 * single - shift, -single - shift, -single - shift};
}

float CubeRoot(float d) {
    // `pow` gives NaN for a negative base with a fractional exponent, so the sign is taken out
    // first.
    if (d < 0) return -static_cast<float>(std::pow(static_cast<double>(-d), kOneThird));
    return static_cast<float>(std::pow(static_cast<double>(d), kOneThird));
}

float LinearFunction2DBasic(float x, float qx, float qy) {
    // The line runs through the origin and (qx, qy); qx must not be 0.
    return (qy / qx) * x;
}

float LinearFunction2DFull(float x, float px, float py, float qx, float qy) {
    // Extends beyond both points as well. Through (2, 10) and (4, 20), x = 3 gives 15. The two x
    // values must differ.
    return (x - px) * ((qy - py) / (qx - px)) + py;
}

Vec3 AddVectorLength(Vec3 vector, float size) {
    const float length = std::sqrt(glm::dot(vector, vector));
    // A negative size shortens: length 5 with size -2 becomes 3. Taking off more than the length
    // turns the vector round.
    return vector * ((length + size) / length);
}

Vec3 SetVectorLength(Vec3 vector, float size) {
    return Normalize(vector) * size;
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    // The dot product serves directly as the distance along the line, so `lineVec` must have unit
    // length.
    return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    // Projects onto the endless line first, then falls back to the nearer end if the result lies
    // outside the segment.
    const Vec3 projected = ProjectPointOnLine(linePoint1, Normalize(linePoint2 - linePoint1), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 0: return projected;
    case 1: return linePoint1;
    default: return linePoint2;
    }
}

// Gives 0 between the ends, 1 before the first and 2 past the second, for a point already on the
// line. A point exactly at `linePoint1` gives 1, one at `linePoint2` gives 0.
int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 lineVec = linePoint2 - linePoint1;
    const Vec3 pointVec = point - linePoint1;
    if (glm::dot(pointVec, lineVec) > 0) return glm::length(pointVec) <= glm::length(lineVec) ? 0 : 2;
    return 1;
}

Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - planeNormal * glm::dot(planeNormal, vector);
}

Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // The shift is the signed distance, reversed, along the normal. The distance is right only for
    // a unit normal.
    return point + SetVectorLength(planeNormal, -glm::dot(planeNormal, point - planePoint));
}

float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // Positive on the side the normal points to, and a true distance if the normal has unit
    // length.
    return glm::dot(planeNormal, point - planePoint);
}

float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    return glm::dot(glm::cross(normal, vectorA), vectorB);
}

float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    // The normal decides which way round counts as positive. The angle is in radians, and the
    // vectors may have any non-zero length.
    const float side = glm::dot(glm::cross(normal, referenceVector), otherVector);
    const float sign = side > 0 ? 1.0f : side < 0 ? -1.0f : 0.0f;
    return sign * Acos(glm::dot(referenceVector, otherVector) / (glm::length(referenceVector) * glm::length(otherVector)));
}

float DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Rounding can lift the dot product of two unit vectors just above 1, where the arc cosine
    // would be NaN.
    return Acos(std::clamp(glm::dot(vec1, vec2), -1.0f, 1.0f));
}

float AngleVectorPlane(Vec3 vector, Vec3 normal) {
    // A quarter turn less the angle to the normal, in radians: 0 for a vector in the plane, about
    // 1.57 for one along the normal. Both must be unit vectors.
    return 1.5707964f - Acos(glm::dot(vector, normal));
}

// Brings degrees into 0 to 360 with both ends possible: 720 gives 360, -360 gives 0 and -90 gives
// 270. NaN passes through unchanged.
float NormalizeAngle(float angle) {
    // The remainder of an infinite value would be NaN.
    if (std::isinf(angle)) return 0;
    // For very large floats, taking off 360 no longer changes the value, and the loops below would
    // never end.
    if (std::abs(angle) >= kLargeAngle) {
        const auto rest = static_cast<float>(std::fmod(static_cast<double>(angle), 360.0));
        // Whole turns come out as in the loops: 360 from a positive angle, 0 from a negative one.
        if (angle > 0) return rest == 0 ? 360 : rest;
        return rest < 0 ? rest + 360 : rest;
    }
    while (angle > 360) angle -= 360;
    while (angle < 0) angle += 360;
    return angle;
}

Vec3 NormalizeAngles(Vec3 angles) {
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

// The engine turns by yaw, then pitch, then roll (q = y * x * z), so pitch is the arc sine of 2 (wx - yz).
Vec3 EulerAngles(Quat q1) {
    const float x = q1.x, y = q1.y, z = q1.z, w = q1.w;
    const float xx = x * x, yy = y * y, zz = z * z, ww = w * w;
    const float norm = xx + yy + zz + ww;
    // Half the sine of the pitch, times the squared length. Scaling the threshold by `norm` lets
    // quaternions that are not of unit length work too.
    const float test = x * w - y * z;
    Vec3 degrees;
    // Looking straight up or down, yaw and roll turn about the same axis and can't be told apart,
    // so all of the turn goes to yaw and roll is 0.
    if (test > kPoleThreshold * norm) {
        degrees = {90, 2 * Atan2(y, w) * kRadiansToDegrees, 0};
    } else if (test < -kPoleThreshold * norm) {
        degrees = {-90, 2 * Atan2(y, w) * kRadiansToDegrees, 0};
    } else {
        degrees = {Asin(2 * test / norm) * kRadiansToDegrees, Atan2(2 * (w * y + x * z), ww - xx - yy + zz) * kRadiansToDegrees,
                   Atan2(2 * (w * z + x * y), ww - xx + yy - zz) * kRadiansToDegrees};
    }
    // Negative angles wrap round, so a pitch of -90 is returned as 270.
    return NormalizeAngles(degrees);
}

Quat AddRotation(Quat a, Quat b) {
    return a * b;
}

Quat SubtractRotation(Quat b, Quat a) {
    // The turn that leads from `a` to `b`, seen in the frame of `a`: AddRotation(a, result) gives
    // `b` again. Note that the end rotation is the first argument.
    return InverseOf(a) * b;
}

Vec3 TransformDirectionMath(Quat rotation, Vec3 vector) {
    return Rotate(rotation, vector);
}

Vec3 InverseTransformDirectionMath(Quat rotation, Vec3 vector) {
    return Rotate(InverseOf(rotation), vector);
}

// Carries a vector along as if fixed to a body that turns from `from` to `to`: it is taken into
// the body's frame, turned by the difference there, and brought back to the world.
Vec3 RotateVectorFromTo(Quat from, Quat to, Vec3 vector) {
    const Quat difference = SubtractRotation(to, from);
    const Vec3 local = InverseTransformDirectionMath(from, vector);
    return TransformDirectionMath(from, Rotate(difference, local));
}

Vec3 GetForwardVector(Quat q) {
    return Rotate(q, kForward);
}
Vec3 GetUpVector(Quat q) {
    return Rotate(q, kUp);
}
Vec3 GetRightVector(Quat q) {
    return Rotate(q, kRight);
}

// Builds a rotation whose z axis is `forward`. The up axis is worked out anew from forward and
// right, so `up` need not be at right angles to `forward`, but it must not be parallel to it.
// `forward` goes in as it is and must have unit length.
Quat Look(Vec3 forward, Vec3 up) {
    const Vec3 right = Normalize(glm::cross(up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat QuaternionFromMatrix(const Mat4& m) {
    // Columns 2 and 1 hold the forward and up axes. The forward column must have unit length,
    // because Look does not normalise it.
    return Look(Vec3(m[2]), Vec3(m[1]));
}

Vec3 PositionFromMatrix(const Mat4& m) {
    return Vec3(m[3]);
}

bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    constexpr float kTolerance = 0.0001f;
    const Vec3 offset = linePoint2 - linePoint1;
    const Vec3 crossVec1and2 = glm::cross(lineVec1, lineVec2);
    const Vec3 crossVec3and2 = glm::cross(offset, lineVec2);
    const float squaredLength = glm::dot(crossVec1and2, crossVec1and2);
    // The first test asks whether the lines share a plane, the second whether they are not
    // parallel. From (0, 0, 0) along x and from (2, -1, 0) along y, the factor is 2 / 1 and the
    // lines meet at (2, 0, 0).
    if (std::abs(glm::dot(offset, crossVec1and2)) < kTolerance && squaredLength > kTolerance) {
        intersection = linePoint1 + lineVec1 * (glm::dot(crossVec3and2, crossVec1and2) / squaredLength);
        return true;
    }
    intersection = Vec3(0);
    return false;
}

bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                             Vec3 lineVec2) {
    closestPointLine1 = Vec3(0);
    closestPointLine2 = Vec3(0);
    const float a = glm::dot(lineVec1, lineVec1);
    const float b = glm::dot(lineVec1, lineVec2);
    const float e = glm::dot(lineVec2, lineVec2);
    // Equals the squared length of the cross product of the directions, so it is 0 for parallel
    // lines, which have no single closest pair.
    const float d = a * e - b * b;
    if (d == 0) return false;
    const Vec3 r = linePoint1 - linePoint2;
    const float c = glm::dot(lineVec1, r);
    const float f = glm::dot(lineVec2, r);
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / d);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / d);
    return true;
}

bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                            Vec3 plane2Position) {
    constexpr float kParallel = 0.006f;
    linePoint = Vec3(0);
    lineVec = glm::cross(plane1Normal, plane2Normal);
    // This direction lies in the second plane, at right angles to the common line, so walking
    // along it from `plane2Position` reaches the first plane.
    const Vec3 direction = glm::cross(plane2Normal, lineVec);
    const float denominator = glm::dot(plane1Normal, direction);
    // For unit normals the denominator is the squared sine of the angle between the planes, so
    // planes less than about 4.4 degrees apart count as parallel. `lineVec` is already written by
    // then.
    if (std::abs(denominator) <= kParallel) return false;
    const float t = glm::dot(plane1Normal, plane1Position - plane2Position) / denominator;
    linePoint = plane2Position + direction * t;
    return true;
}

bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint) {
    intersection = Vec3(0);
    const float denominator = glm::dot(lineVec, planeNormal);
    if (denominator == 0) return false;
    // A distance along the line, negative when the plane lies behind `linePoint`. It is right only
    // if `lineVec` has unit length.
    const float length = glm::dot(planePoint - linePoint, planeNormal) / denominator;
    intersection = linePoint + SetVectorLength(lineVec, length);
    return true;
}

void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    planeNormal = Vec3(0);
    planePoint = Vec3(0);
    const Vec3 ab = pointB - pointA;
    const Vec3 ac = pointC - pointA;
    // The order of the points sets which way the normal faces. They must not lie on one line, or
    // the cross product has no length to normalise.
    planeNormal = Normalize(glm::cross(ab, ac));
    const Vec3 middleAB = pointA + ab * 0.5f;
    const Vec3 middleAC = pointA + ac * 0.5f;
    Vec3 unused;
    // The plane point is where two medians of the triangle meet: (0, 0, 0), (3, 0, 0) and (0, 3,
    // 0) give (1, 1, 0).
    ClosestPointsOnTwoLines(planePoint, unused, middleAB, pointC - middleAB, middleAC, pointB - middleAC);
}

// Finds the closest points of the endless lines and asks whether each lies within its own segment.
// The gap between them is not measured, so the segments should lie in one plane. Parallel segments
// give false.
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 closestA, closestB;
    if (!ClosestPointsOnTwoLines(closestA, closestB, pointA1, Normalize(pointA2 - pointA1), pointB1,
                                 Normalize(pointB2 - pointB1)))
        return false;
    return PointOnWhichSideOfLineSegment(pointA1, pointA2, closestA) == 0 &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, closestB) == 0;
}

// Mind the argument order: the corner opposite `rectA` comes second, before its two neighbours.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    const Vec3 diagonal = rectC - rectA;
    // Taking half its length off the diagonal leads to the rectangle's centre.
    const Vec3 middle = rectA + AddVectorLength(diagonal, -glm::length(diagonal) * 0.5f);
    const Vec3 onAB = ProjectPointOnLine(middle, Normalize(rectB - rectA), point);
    const Vec3 onAD = ProjectPointOnLine(middle, Normalize(rectD - rectA), point);
    // The distance from the middle line along AB is limited by half of AD, and the other way
    // round. With AB 4 and AD 2 the limits are 1 and 2.
    return glm::length(onAB - point) <= glm::length(rectD - rectA) * 0.5f &&
           glm::length(onAD - point) <= glm::length(rectB - rectA) * 0.5f;
}

bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD) {
    if (IsPointInRectangle(linePoint1, rectA, rectC, rectB, rectD)) return true;
    if (IsPointInRectangle(linePoint2, rectA, rectC, rectB, rectD)) return true;
    // With both ends outside, the segment can still pass through, and then it crosses an edge.
    const bool ab = AreLineSegmentsCrossing(linePoint1, linePoint2, rectA, rectB);
    const bool bc = AreLineSegmentsCrossing(linePoint1, linePoint2, rectB, rectC);
    const bool cd = AreLineSegmentsCrossing(linePoint1, linePoint2, rectC, rectD);
    const bool da = AreLineSegmentsCrossing(linePoint1, linePoint2, rectD, rectA);
    return ab || bc || cd || da;
}

// Reads a Catmull-Rom curve, which runs from the second control point to the last but one; the
// outer two only shape it. Fewer than four points give (0, 0).
Vec2 GetPointOnSpline(float percentage, std::span<const Vec2> cPoints) {
    const int count = static_cast<int>(cPoints.size());
    if (count < 4) return Vec2(0);
    const float t = percentage * static_cast<float>(count - 3);
    // Keeps a percentage of 1 in the last segment: with 5 points t is 2, the index is held at 1
    // and u becomes 1. Percentages above 1 extend that last segment.
    const int index = std::min(static_cast<int>(std::floor(t)), count - 4);
    if (index < 0) throw std::out_of_range("A spline is read from 0 on");
    const float u = t - static_cast<float>(index);
    const Vec2 p0 = cPoints[index], p1 = cPoints[index + 1], p2 = cPoints[index + 2], p3 = cPoints[index + 3];
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (u * u) +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * (u * u * u));
}

// Puts each segment's cubic into the line's equation a x + b y + c = 0, which leaves a cubic in
// the segment's own parameter. The line is endless; its two points only give its direction and
// place.
std::vector<float> GetLineSplineIntersections(std::span<const Vec2> linePoints, std::span<const Vec2> cPoints) {
    std::vector<float> parameters;
    const int segments = static_cast<int>(cPoints.size()) - 3;
    if (segments < 1) return parameters;
    if (linePoints.size() < 2) throw std::out_of_range("A line needs two points");
    const Vec2 l0 = linePoints[0], l1 = linePoints[1];
    const float a = l0.y - l1.y;
    const float b = l1.x - l0.x;
    const float c = l0.x * l1.y - l0.y * l1.x;
    for (int i = 0; i < segments; ++i) {
        const Vec2 p0 = cPoints[i], p1 = cPoints[i + 1], p2 = cPoints[i + 2], p3 = cPoints[i + 3];
        const Vec2 cubic = 0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
        const Vec2 quadratic = 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3);
        const Vec2 linear = 0.5f * (p2 - p0);
        const CubicRoots roots = SolveCubic(a * cubic.x + b * cubic.y, a * quadratic.x + b * quadratic.y,
                                            a * linear.x + b * linear.y, a * p1.x + b * p1.y + c);
        const float from = static_cast<float>(i) / static_cast<float>(segments);
        const float to = static_cast<float>(i + 1) / static_cast<float>(segments);
        // A root is kept only within its segment and then scaled to the whole curve, so that
        // GetPointOnSpline can read it: of two segments, 0.5 in the second becomes 0.75. A
        // crossing right at a joint can be reported by both neighbours.
        for (const float root : {roots.x1, roots.x2, roots.x3})
            if (root >= 0 && root <= 1) parameters.push_back(from + root * (to - from));
    }
    return parameters;
}

void LookRotationExtended(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp) {
    // The inverse first undoes the object's own custom axes, so that `customForward` ends up along
    // `alignWithVector`. The up direction follows `alignWithNormal` only as far as right angles to
    // that allow.
    gameObjectInOut.SetRotation(Look(alignWithVector, alignWithNormal) * InverseOf(Look(customForward, customUp)));
}

void PreciseAlign(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition) {
    LookRotationExtended(gameObjectInOut, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    // The rotation must be set before this, because it moves the reference point; the gap that
    // remains is then closed by shifting the object.
    const Vec3 world = gameObjectInOut.TransformPoint(trianglePosition);
    gameObjectInOut.SetPosition(gameObjectInOut.Position() + (alignWithPosition - world));
}

void VectorsToTransform(SceneObject& gameObjectInOut, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector) {
    gameObjectInOut.SetPosition(positionVector);
    gameObjectInOut.SetRotation(Look(directionVector, normalVector));
}

float MouseDistanceToLine(const Camera& camera, Vec2 pointer, Vec3 linePoint1, Vec3 linePoint2) {
    const Vec3 mouse(pointer, 0);
    const Vec3 projected =
        ProjectPointOnLineSegment(camera.WorldToScreenPoint(linePoint1), camera.WorldToScreenPoint(linePoint2), mouse);
    // The projected point's depth is left out, so the result is a distance on the screen.
    return glm::length(Vec3(projected.x - mouse.x, projected.y - mouse.y, -mouse.z));
}

float MouseDistanceToCircle(const Camera& camera, Vec2 pointer, Vec3 point, float radius) {
    const Vec3 mouse(pointer, 0);
    const Vec3 screen = camera.WorldToScreenPoint(point);
    // Negative when the pointer is inside the circle. The radius is in screen units, not in world
    // ones.
    return glm::length(Vec3(screen.x - mouse.x, screen.y - mouse.y, -mouse.z)) - radius;
}

}  // namespace Orv::SpatialMath
