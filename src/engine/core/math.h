#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees; positive yaw turns right, positive pitch looks down.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Truncates. NaN gives 0, and a value out of range gives the nearest int.
int ToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Unlike `std::clamp`, takes crossed bounds: the lower one is tested first.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// A critically damped spring that never overshoots; `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
/// A tiny vector gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
/// In 0..180; 0 when either vector is tiny.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);
/// Positive in the direction in which `AngleAxis` turns about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 direction, Vec3 normal);
Vec2 ClampMagnitude(Vec2 v, float maxLength);
Vec3 ClampMagnitude(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthDelta = 0);
/// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = kInfinity);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// A tiny `forward` gives the identity; an `up` parallel to it is ignored.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Normalized(Quat rotation);
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

/// An upright rectangle, from its lowest corner.
struct Rect {
    float x = 0;       ///< Of the lowest corner, in the rectangle's space.
    float y = 0;       ///< Of the lowest corner, in the rectangle's space.
    float width = 0;   ///< In the rectangle's space.
    float height = 0;  ///< In the rectangle's space.

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The upper edges are outside.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A half-line.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  ///< Of unit length.

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  ///< Half of the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The distance at which the ray enters; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool operator==(const Bounds&) const = default;
};

/// The points p for which `Dot(normal, p) + distance` is zero.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;  ///< In the normal's length: metres for a unit normal.

    static Plane FromPoint(Vec3 normal, Vec3 point);
    static Plane FromPoints(Vec3 a, Vec3 b, Vec3 c);
    float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
    Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }
    /// The distance along the ray; none when the plane is parallel to it or behind it.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace Engine

/// Writes "(x, y, z)"; a number format applies to each component.
template <glm::length_t N, class T, glm::qualifier Q>
struct fmt::formatter<glm::vec<N, T, Q>> : fmt::formatter<T> {
    auto format(const glm::vec<N, T, Q>& vector, fmt::format_context& context) const {
        for (glm::length_t i = 0; i < N; ++i) {
            context.advance_to(fmt::format_to(context.out(), "{}", i == 0 ? "(" : ", "));
            context.advance_to(fmt::formatter<T>::format(vector[i], context));
        }
        return fmt::format_to(context.out(), ")");
    }
};

/// Writes "(x, y, z, w)".
template <>
struct fmt::formatter<Engine::Quat> : fmt::formatter<Engine::Vec4> {
    auto format(const Engine::Quat& q, fmt::format_context& context) const {
        return fmt::formatter<Engine::Vec4>::format({q.x, q.y, q.z, q.w}, context);
    }
};
