/*
 * Turns targets and obstacles into steering vectors, sums them by weight, turns the result into
 * drive input, and looks for free points around a unit. SteeringBehaviors works in the ground
 * plane: SetUnit and SetUnitTargetDirection supply its state, and Seek, Flee and Avoidance refresh
 * the unit's position before they compute. CalculatorAxes maps a steering vector to turn and
 * throttle. SeekerPointAvoidance probes diagonal directions for a way out, while SeekerByObstacle
 * picks the points of the unit's outline that are on the navigation mesh.
 */
#include "game/vehicles/navigation/steering.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/foundation/geometry/plane_vectors.h"
#include "game/vehicles/navigation/i_movable.h"
#include "game/vehicles/navigation/path_calculator.h"

namespace Orv {
namespace {

constexpr float kTinyLength = 1e-5f;  ///< Metres.
constexpr float kTinyProduct = 1e-15f;
constexpr float kSamePoint = 1e-10f;  ///< Metres.
/// A turn is whole about 19.5 degrees off the vehicle's axis.
constexpr float kTurnGain = 3;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = Length(v);
    return length <= kTinyLength ? Vec3(0) : v / length;
}

/// Degrees between two directions; 0 when either is nothing.
float AngleBetween(Vec3 a, Vec3 b) {
    const float product = std::sqrt(SqrLength(a) * SqrLength(b));
    // The clamp below matters for parallel vectors: rounding can push the quotient just past 1,
    // where acos gives NaN.
    if (product < kTinyProduct) return 0;
    return glm::degrees(std::acos(std::clamp(Dot(a, b) / product, -1.0f, 1.0f)));
}

float SignOf(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

// Catches a division by a zero length, which gives infinity, or NaN for 0 / 0.
bool IsBadFactor(float factor) {
    return factor == 0 || !std::isfinite(factor);
}

}  // namespace

void SteeringBehaviors::SetUnit(const IBotMovable& unit) {
    m_unit = unit;
    // The slowing angle is read only here, while RefreshUnit reads the position and headings again
    // for each behaviour. A unit whose angle changes has to be set again.
    m_unitAngleSlowingRotate = unit.AngleSlowingRotate();
    RefreshUnit();
}

void SteeringBehaviors::SetUnitTargetDirection(const Vec3& direction) {
    m_unitTargetDirection = Flat(direction);
}

void SteeringBehaviors::RefreshUnit() {
    if (!m_unit) return;
    m_unitPosition = Flat(m_unit->Position());
    m_unitAhead = Flat(m_unit->SeeAhead());
    m_unitForward = Flat(m_unit->Transform().Forward());
}

void SteeringBehaviors::TakeWeight(SteeringBehavior& behavior) const {
    if (!m_unit) return;
    // A behaviour that the unit's table does not list keeps the weight it had.
    if (const float* weight = m_unit->SteeringScalers().Find(behavior.Name)) behavior.SetWeight(*weight);
}

Vec3 SteeringBehaviors::SeekOrFlee(const Vec3& target) const {
    const Vec3 desired = NormalizedOrZero(target - m_unitPosition);
    const float angle = AngleBetween(desired, m_unitTargetDirection);
    // The steering fades as the target direction nears the desired one. With a slowing angle of 30
    // degrees, 60 degrees off gives the full length of 1 and 15 degrees gives 0.5. The slowing
    // angle is in degrees and must be above zero.
    const float share = std::min(angle / m_unitAngleSlowingRotate, 1.0f);
    // The angle is also 0 when no target direction is set, which only a zero length reveals. The
    // unit then steers straight at the target and not by nothing.
    if (share == 0 && Length(m_unitTargetDirection) < std::numeric_limits<float>::denorm_min()) return desired;
    return share * NormalizedOrZero(desired - m_unitTargetDirection);
}

const SteeringBehavior& SteeringBehaviors::Seek(const Vec3& target) {
    RefreshUnit();
    m_seek.Steering = SeekOrFlee(Flat(target));
    TakeWeight(m_seek);
    // The result refers to a member that the next Seek overwrites, so copy it to keep it. Flee and
    // Avoidance hand out their results in the same way.
    return m_seek;
}

const SteeringBehavior& SteeringBehaviors::Flee(const Vec3& target) {
    RefreshUnit();
    m_flee.Steering = -SeekOrFlee(Flat(target));
    TakeWeight(m_flee);
    return m_flee;
}

const SteeringBehavior& SteeringBehaviors::Avoidance(const IObstacle& obstacle) {
    RefreshUnit();
    const Line2D line(To2D(m_unitPosition), To2D(m_unitAhead));
    const Vec2 center = To2D(obstacle.Center());
    // The push goes from the obstacle's centre towards the nearest point of the unit's line, to
    // the side where the line already passes. Driving along z from (0, 0) past a centre at (2, 5),
    // the foot is (0, 5) and the steering is (-1, 0, 0). A line through the centre gives zero.
    const Vec2 foot = line.GetIntersectWithPerpendicularFromPoint(center);
    m_avoidance.Steering = NormalizedOrZero(To3D(foot - center, 0));
    TakeWeight(m_avoidance);
    return m_avoidance;
}

Vec3 SteeringBehaviors::SumSteerings(std::span<const SteeringBehavior> steerings, bool useWeight) {
    Vec3 sum{0};
    for (const SteeringBehavior& behavior : steerings) sum += behavior.Steering * (useWeight ? behavior.Weight : 1.0f);
    return sum;
}

Vec3 SteeringBehaviors::ResultSteering(std::span<const SteeringBehavior> steerings, float max) {
    const Vec3 sum = SumSteerings(steerings, true);
    // The sum is brought to exactly this length, so a shorter sum is stretched as well as a longer
    // one cut. A zero sum makes the factor infinite and yields the zero vector.
    const float factor = max / Length(sum);
    return IsBadFactor(factor) ? Vec3(0) : sum * factor;
}

Vec3 SteeringBehaviors::ResultSteeringByIgnoreWeight(std::span<const SteeringBehavior> steerings) {
    const Vec3 plain = SumSteerings(steerings, false);
    const Vec3 weighted = SumSteerings(steerings, true);
    if (SqrLength(plain) == SqrLength(weighted)) return plain;
    // The weights decide the direction and the plain sum decides the length. Steerings (1, 0) and
    // (0, 1) with weights 3 and 1 sum to (3, 1), which is scaled from 3.16 to 1.41 and gives about
    // (1.34, 0.45).
    const float factor = Length(plain) / Length(weighted);
    return IsBadFactor(factor) ? Vec3(0) : weighted * factor;
}

Vec3 SteeringBehaviors::ChangeLengthVector(const Vec3& vector, float length) {
    const float factor = length / Length(vector);
    // A zero vector has no direction to stretch and comes back unchanged.
    return IsBadFactor(factor) ? vector : vector * factor;
}

InputAxes CalculatorAxes::Calculate(const IBotMovable& unit, const Vec3& steering) {
    const SceneObject& transform = unit.Transform();
    const float ahead = Dot(steering, Flat(transform.Forward()));
    // For a unit steering vector this is three times the sine of the angle off the axis: 10
    // degrees gives a turn of about 0.52.
    const float aside = kTurnGain * Dot(steering, Flat(transform.Right()));
    if (ahead > 0) return {std::clamp(aside, -1.0f, 1.0f), 1};
    // A steering that points behind is driven in reverse, and the turn changes sign with the
    // throttle.
    if (ahead < 0) return {-std::clamp(aside, -1.0f, 1.0f), -1};
    return {};
}

InputAxes CalculatorAxes::CalculateOnlyRotate(const IBotMovable& unit, const Vec3& steering, bool rotateOnlyFront) {
    const SceneObject& transform = unit.Transform();
    const float ahead = Dot(steering, Flat(transform.Forward()));
    const float aside = kTurnGain * Dot(steering, Flat(transform.Right()));
    // The turn is always full or none, and the throttle stays 0. For a steering behind and to the
    // right, the sign is flipped to bring the tail round to it, unless only the front may face it.
    return {rotateOnlyFront || ahead > 0 ? SignOf(aside) : -SignOf(aside), 0};
}

void SeekerPointAvoidance::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
    if (const auto* settings = services.TryGet<IBotSettings>()) m_distanceSeeAhead = settings->Tuning().distanceSeeAhead;
}

bool SeekerPointAvoidance::GetPointAvoidanceObstacle(const IBotMovable& unit, Vec3& point) {
    // Callers must go by the return value, since the point stays zero when no direction is free.
    point = Vec3(0);
    const Vec3 position = unit.Position();
    const Vec3 d = unit.SeeAhead() - position;
    // The way ahead turned by 45 and 135 degrees to both sides. The order is the priority: the two
    // forward diagonals come before the two backward ones, and the first free one wins.
    const Vec3 directions[] = {NormalizedOrZero({d.x + d.z, 2 * d.y, d.z - d.x}), NormalizedOrZero({d.x - d.z, 0, d.x + d.z}),
                               NormalizedOrZero({d.z - d.x, 0, -d.x - d.z}), NormalizedOrZero({-d.x - d.z, -2 * d.y, d.x - d.z})};
    const float halfWidth = 0.5f * unit.Size(kRight);
    const LayerMask units = LayerMask::Of({"Player", "Enemy", "Friend", "Bot1", "Bot2", "MainCollider"});
    const NavMesh* mesh = NavMeshSurface::Current(NavMeshHelper::GetAgentTypeID(unit.TypeAgentName()));
    for (const Vec3& u : directions) {
        // Perpendicular to the probe in the plane and half the unit's width long, so the two rays
        // below run along the edges of the strip it would sweep.
        const Vec3 side = Vec3(u.z, u.y, -u.x) * halfWidth;
        // Without a mesh for the unit's kind, or without the walkable area in its mask, this test
        // is passed over and the physics rays alone decide.
        if (mesh && (unit.AreaMask() & NavMeshSurface::kWalkableArea) != 0 &&
            mesh->Raycast(position, position + u * m_distanceSeeAhead))
            continue;
        m_pathBlocked = m_physics->Raycast({position + side + kUp, u}, m_distanceSeeAhead, units).has_value() ||
                        m_physics->Raycast({position - side + kUp, u}, m_distanceSeeAhead, units).has_value();
        if (m_pathBlocked) continue;
        point = position + u * m_distanceSeeAhead;
        return true;
    }
    return false;
}

void SeekerByObstacle::Inject(Container& services) {
    m_checkerNavMeshByObstacle = services.TryGet<ICheckerNavMesh>("CheckerOutNavMeshByObstacle");
    m_checkerNavMeshByOuterObstacle = services.TryGet<ICheckerNavMesh>("CheckerOutNavMeshByOuterObstacle");
}

std::vector<Vec3> SeekerByObstacle::Outline(const IMovable& unit) const {
    // The flag selects the outline here and the checker in OffMesh. Both must follow it, as the
    // callers match the points of one against the other.
    const IObstacle* outline = m_byOuterObstacle ? unit.ObstacleOuter() : unit.Obstacle();
    return outline ? outline->Points() : std::vector<Vec3>{};
}

std::vector<Vec3> SeekerByObstacle::OffMesh(const IMovable& unit, int areaMask) {
    ICheckerNavMesh* checker = m_byOuterObstacle ? m_checkerNavMeshByOuterObstacle : m_checkerNavMeshByObstacle;
    std::vector<Vec3> points;
    // Without a checker no point counts as off the mesh, so the callers keep the whole outline.
    if (!checker) return points;
    for (const PotentialCollision& collision : checker->PotentialCollisionsDirection(unit, areaMask, Vec3(0)))
        points.push_back(collision.Point);
    return points;
}

Vec3 SeekerByObstacle::GetFirstPointOnNavMesh(const IMovable* unit, int areaMask, bool& found) {
    found = false;
    if (!unit) {
        Log::Error("Переданный юнит равен null");
        return Vec3(0);
    }
    const std::vector<Vec3> offMesh = OffMesh(*unit, areaMask);
    for (const Vec3& point : Outline(*unit)) {
        // The constant is compared with a squared distance, so points within 1e-5 m of each other
        // count as the same.
        const bool isOff = std::ranges::any_of(offMesh, [&](const Vec3& off) { return SqrLength(off - point) < kSamePoint; });
        if (isOff) continue;
        found = true;
        return point;
    }
    return Vec3(0);
}

// Null is the only case without a list; an empty list means that the unit has no outline or that
// none of its points is left.
std::optional<std::vector<Vec3>> SeekerByObstacle::GetPointsOnNavMesh(const IMovable* unit, int areaMask) {
    if (!unit) {
        Log::Error("Переданный юнит равен null");
        return std::nullopt;
    }
    std::vector<Vec3> points = Outline(*unit);
    for (const Vec3& off : OffMesh(*unit, areaMask)) {
        // Points are matched by exact equality here, and each reported point removes at most one
        // entry.
        const auto match = std::ranges::find(points, off);
        if (match != points.end()) points.erase(match);
    }
    return points;
}

}  // namespace Orv
