/*
 * Does the engine's arithmetic on numbers, angles, vectors, rotations and simple shapes, without
 * state of its own: a spring's velocity lives with the caller. The 2D and 3D overloads of several
 * functions share one template, and the larger rotations are built from `Angle`, `TurningAxis` and
 * `AngleAxis`. Degenerate input mostly gets a defined answer, such as a zero vector or the
 * identity, and later steps test for exactly that value, so those fallbacks must stay exact.
 */
#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float kTiny = 1e-5f;
const Quat kNoRotation{1, 0, 0, 0};

template <class V>
V Unit(V v) {
    const float length = Length(v);
    // An exact zero, not NaN, lets callers recognise a missing direction by comparing with
    // `Vec3(0)`.
    return length > kTiny ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength) {
    const float length = Length(v);
    // Under a negative limit a zero vector passes the first test; the second keeps it from
    // dividing by zero.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V Stepped(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // Returns the target itself on arrival, so that repeated steps end exactly there. From 0
    // towards 10 by at most 4, the factor is 0.4 and the result 4.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

/// The axis that turns one direction towards the other; any perpendicular one when they are in line.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    from = Normalized(from);
    const Vec3 axis = Normalized(Cross(from, Normalized(to)));
    if (axis != Vec3(0)) return axis;
    // The cross product vanished, so a world axis is flattened against `from` instead. Up serves
    // unless `from` is itself nearly vertical, where too little of it would remain.
    return Normalized(ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
}

float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // -90 reads as 270, but rounding noise such as -0.00005 becomes 0 rather than almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The slope is zero at both ends: from 0 to 1, a `t` of 0.25 gives 0.0625 * 2.5 = 0.15625.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so 0 and 1e-7 differ. The floor lets two zeros
    // pass the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, which gives 330. The clamp catches rounding at the ends, so
    // `length` itself can come back.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
float PingPong(float value, float length) {
    // A triangle wave: 5 with length 3 repeats to 5 within 6, lies 2 from the peak at 3, and gives
    // 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, so the turn is -20. An exact half turn stays
    // +180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 motion{velocity, 0, 0};
    // Runs the vector spring along x alone, so that both forms move alike.
    const Vec3 result = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, motion, smoothTime, deltaTime, maxSpeed);
    velocity = motion.x;
    return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Moves the target to within half a turn of `current`, so the spring takes the short way; the
    // result may leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).
    // Speed is limited by chasing a point at most `maxSpeed * smoothTime` away; `current - offset`
    // below is that point.
    const Vec3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5: `x` is 1, `decay` about
    // 0.368, `offset` and `drift` are both -10, and the result is about 2.63.
    const Vec3 result = current - offset + (offset + drift) * decay;
    // Positive once the result lies beyond the target as seen from `current`. The velocity is then
    // dropped too, or the next step would carry on past it.
    const bool overshot = Dot(target - current, result - target) > 0;
    velocity = overshot ? Vec3(0) : (velocity - frequency * drift) * decay;
    return overshot ? target : result;
}

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}
Vec3 Normalized(Vec3 v) {
    return Unit(v);
}
bool Approximately(Vec2 a, Vec2 b) {
    return SqrLength(a - b) < kTiny * kTiny;
}
bool Approximately(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < kTiny * kTiny;
}
float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3(from, 0), Vec3(to, 0));
}

float Angle(Vec3 from, Vec3 to) {
    // Tests the product of both lengths, so a short vector beside a long one still has an angle.
    if (SqrLength(from) * SqrLength(to) < 1e-30f) return 0;
    // Both arguments carry the same factor, the product of the lengths, so nothing needs
    // normalizing; unlike an arc cosine, this stays accurate near 0 and 180.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward);
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // For vectors in line the cross product is zero and `Sign` gives 1, so opposite ones read
    // +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float square = SqrLength(onto);
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) has the
    // factor 6 / 4 and gives (3, 0, 0).
    return square < kTiny * kTiny ? Vec3(0) : onto * (Dot(v, onto) / square);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
Vec3 Reflect(Vec3 direction, Vec3 normal) {
    // Holds for a unit normal only: (1, -1, 0) off (0, 1, 0) becomes (1, 1, 0).
    return direction - 2 * Dot(direction, normal) * normal;
}
Vec2 ClampMagnitude(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec3 ClampMagnitude(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return Stepped(current, target, maxDistance);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return Stepped(current, target, maxDistance);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthDelta) {
    // A tiny vector has no direction to turn, so it moves in a straight line instead.
    if (Length(current) <= kTiny || Length(target) <= kTiny) return MoveTowards(current, target, maxLengthDelta);
    const Quat turn = AngleAxis(std::min(Angle(current, target), maxDegrees), TurningAxis(current, target));
    return turn * Normalized(current) * MoveTowards(Length(current), Length(target), maxLengthDelta);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) <= kTiny || Length(to) <= kTiny) return Lerp(from, to, t);
    t = Clamp01(t);
    // Both limits are the share `t` of the whole change: halfway from length 1 to length 3 across
    // 90 degrees, it turns 45 and reaches length 2.
    return RotateTowards(from, to, Angle(from, to) * t, std::abs(Length(to) - Length(from)) * t);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
Quat Euler(float x, float y, float z) {
    // The rightmost factor acts first. `EulerAngles` takes the angles apart in this same order, so
    // the two must change together.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; all of it is read as yaw.
    if (level < kTiny) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    // Yaw leaves heights alone, so `right.y` and `up.y` are the roll's sine and cosine, both
    // scaled by the pitch's cosine. That cosine is taken as positive, so `Euler(100, 0, 0)` reads
    // back as the equal rotation (80, 180, 180).
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    const float half = degrees * kDegToRad / 2;
    return axis == Vec3(0) ? kNoRotation : Quat(std::cos(half), axis * std::sin(half));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    // The up axis is computed afresh, so the `up` passed in need not be perpendicular to
    // `forward`.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}
Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only of a unit quaternion.
    return glm::conjugate(rotation);
}
Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result is in 0..180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping `to` when the dot product is negative blends along the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons: rectangles that only share an edge do not overlap, whereas touching
    // `Bounds` do intersect.
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, Vec3(0)});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::clamp(point, Min(), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 leaves out whatever lies behind the origin and makes a start inside the box
    // give 0.
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        if (ray.direction[axis] == 0) {
            // A ray parallel to this pair of faces misses if it starts outside them; otherwise the
            // axis sets no limit.
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        const float middle = offset / ray.direction[axis];
        // The absolute value keeps entry before exit whichever way the ray points. A box centred
        // 10 ahead with extent 1 gives 9 and 11.
        const float reach = extents[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{TransformPoint(matrix, center), Vec3(0)};
    // Each column is where an axis goes; adding absolute values gives the furthest reach of any
    // corner. A cube of extent 1 turned 45 degrees about y reaches about 1.41 along x.
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return result;
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate(Bounds{point, Vec3(0)});
}
// A default box is a point at the origin, so growing one takes in the origin as well; start from
// the first point or box instead.
void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Plane Plane::FromPoint(Vec3 normal, Vec3 point) {
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

Plane Plane::FromPoints(Vec3 a, Vec3 b, Vec3 c) {
    // The order of the points decides which side is positive: swapping `b` and `c` flips the
    // normal. Points in line give a zero normal, which `Raycast` never hits.
    return FromPoint(Cross(b - a, c - a), a);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;
    // Height over closing speed: 4 above the plane and heading straight down, `approach` is -1 and
    // the result 4. It works from either side.
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace Engine
