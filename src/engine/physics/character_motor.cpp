#include "engine/physics/character_motor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr float kNegligible = 1e-4f;
constexpr float kLeastFooting =
    0.2f;  ///< The upward share of a touch's normal below which an edge no longer carries the capsule.
constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 4;
/// Metres that a solid's box must lie beyond the capsule's reach before a test of it is left out: far more than the rounding
/// of either's arithmetic.
constexpr float kClearance = 0.01f;
/// The advances that a sweep makes before it stops where it is. Each one closes at least the gap left above the sought one, so
/// a solid that stays farther than the motion over this count is never met: it is left to the sweep's own count to agree.
constexpr float kSweepAdvances = 24;
constexpr int kBoxedObstacles = 16;  ///< Obstacles whose boxes a move keeps; the rest are always tested.

/// An axis-aligned box, in metres.
struct Box {
    Vec3 min;
    Vec3 max;

    bool IsWithin(const Box& other, float distance) const {
        return glm::all(glm::lessThanEqual(min, other.max + distance)) && glm::all(glm::lessThanEqual(other.min, max + distance));
    }
};

Box BoxOf(const CapsuleSolid& capsule) {
    return {glm::min(capsule.from, capsule.to) - capsule.radius, glm::max(capsule.from, capsule.to) + capsule.radius};
}

/// The boxes of a move's obstacles, so that the tests of those too far from where the capsule goes are left out. Each box
/// holds its solid, and a solid whose box lies beyond a distance lies beyond it too.
class ObstacleBoxes {
public:
    explicit ObstacleBoxes(std::span<const Solid> obstacles) : m_count(std::min<int>(std::ssize(obstacles), kBoxedObstacles)) {
        for (int index = 0; index < m_count; ++index) {
            const Bounds bounds = BoundsOf(obstacles[index]);
            m_boxes[index] = {bounds.Min(), bounds.Max()};
        }
    }

    /// Whether the obstacle might come within `distance` of the box.
    bool MayReach(int index, const Box& box, float distance) const {
        return index >= m_count || m_boxes[index].IsWithin(box, distance + kClearance);
    }

private:
    int m_count;
    std::array<Box, kBoxedObstacles> m_boxes;  // NOLINT(cppcoreguidelines-pro-type-member-init): the first `m_count` are filled
};

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 Along(Vec3 motion, Vec3 normal) {
    return motion - normal * Dot(motion, normal);
}

/// What is left of a motion after meeting a surface, following the crease where that would lead back into the surface met before.
Vec3 Deflect(Vec3 motion, Vec3 normal, const std::optional<Vec3>& previousNormal) {
    const Vec3 sliding = Along(motion, normal);
    if (!previousNormal || Dot(sliding, *previousNormal) >= 0) return sliding;
    const Vec3 crease = Normalized(Cross(normal, *previousNormal));
    return crease * Dot(motion, crease);
}

/// One attempt at a move; a copy of it can try another way.
class Walker {
public:
    Walker(std::span<const Solid> obstacles, const ObstacleBoxes& boxes, const CapsuleSolid& capsule, const WalkLimits& limits)
        : m_obstacles(obstacles), m_boxes(&boxes), m_capsule(capsule), m_leastUpness(std::cos(limits.slopeLimit * kDegToRad)) {}

    Vec3 Feet() const { return glm::min(m_capsule.from, m_capsule.to) - kUp * m_capsule.radius; }

    void LeaveOverlaps() {
        for (int push = 0; push < kMaxPushes; ++push) {
            SolidTouch deepest{kCharacterSkin / 2, {}, {}};
            const Box box = BoxOf(m_capsule);
            for (int index = 0; const Solid& obstacle : m_obstacles) {
                if (!m_boxes->MayReach(index++, box, kCharacterSkin / 2)) continue;
                const SolidTouch touch = Separation(obstacle, m_capsule);
                if (touch.distance < deepest.distance) deepest = touch;
            }
            if (deepest.normal == Vec3(0)) return;
            Slide(deepest.normal * (kCharacterSkin - deepest.distance), Walls::AsTheyLean);
        }
    }

    float Lift(float height) {
        const float start = Feet().y;
        Advance(kUp * height);
        return Feet().y - start;
    }

    void Rise(float height) { Slide(kUp * height, Walls::AsTheyLean); }
    void Traverse(Vec3 motion) { Slide(motion, Walls::Upright); }

    /// Goes straight down; the height of the ground met, if it can be stood on.
    std::optional<float> Settle(float depth) {
        Vec3 motion = -kUp * depth;
        const auto contact = Advance(motion);
        return contact && contact->isWalkable ? std::optional(contact->touch.point.y) : std::nullopt;
    }

    /// Goes down, off whatever is too steep; true when it comes to stand. Wedged between steep faces it stands too, or it could
    /// never leave.
    bool Fall(float depth) {
        Vec3 motion = -kUp * depth;
        std::optional<Vec3> previousNormal;
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const auto contact = Advance(motion);
            if (!contact) return false;
            if (contact->isWalkable) return true;
            motion = Deflect(contact->rest, contact->touch.normal, previousNormal);
            if (previousNormal && -Normalized(motion).y < std::sqrt(1 - m_leastUpness * m_leastUpness)) return true;
            previousNormal = contact->touch.normal;
        }
        return true;
    }

private:
    enum class Walls { AsTheyLean, Upright };

    struct Contact {
        SolidTouch touch;
        Vec3 rest;  ///< The part of the motion not yet made.
        bool isWalkable = false;
    };

    std::optional<Contact> Advance(Vec3 motion) {
        const float length = Length(motion);
        if (length < kNegligible) return std::nullopt;
        const Vec3 direction = motion / length;
        float reach = length;
        std::optional<Contact> first;
        const Box start = BoxOf(m_capsule);
        const Box swept{glm::min(start.min, start.min + motion), glm::max(start.max, start.max + motion)};
        const float near = kCharacterSkin + length / kSweepAdvances;
        for (int index = 0; const Solid& obstacle : m_obstacles) {
            if (!m_boxes->MayReach(index++, swept, near)) continue;
            const auto touch = SweepCapsule(obstacle, m_capsule, direction, reach, kCharacterSkin);
            if (!touch || (first && touch->distance >= reach && touch->normal.y <= first->touch.normal.y)) continue;
            reach = touch->distance;
            const bool isWalkable = touch->normal.y > kLeastFooting && UpmostFaceNormal(obstacle, *touch).y >= m_leastUpness;
            first = Contact{*touch, direction * (length - reach), isWalkable};
        }
        m_capsule = m_capsule.Moved(direction * reach);
        return first;
    }

    void Slide(Vec3 motion, Walls walls) {
        const Vec3 intent = motion;
        std::optional<Vec3> previousNormal;
        for (int slide = 0; slide < kMaxSlides && Dot(motion, intent) > 0; ++slide) {
            const auto contact = Advance(motion);
            if (!contact) return;
            Vec3 normal = contact->touch.normal;
            if (walls == Walls::Upright && normal.y > 0 && normal.y < m_leastUpness) normal = Normalized(Level(normal));
            motion = Deflect(contact->rest, normal, previousNormal);
            previousNormal = normal;
        }
    }

    std::span<const Solid> m_obstacles;
    const ObstacleBoxes* m_boxes;
    CapsuleSolid m_capsule;
    float m_leastUpness;
};

/// The same move made over a step, if that ends on ground no higher than a step above the start.
std::optional<Walker> StepOver(Walker walker, Vec3 across, float stepHeight) {
    const float highestGround = walker.Feet().y + stepHeight;
    const float lifted = walker.Lift(stepHeight);
    walker.Traverse(across);
    const auto ground = walker.Settle(lifted + kCharacterSkin);
    return ground && *ground <= highestGround ? std::optional(walker) : std::nullopt;
}

}  // namespace

MoveOutcome MoveCharacter(std::span<const Solid> obstacles, const CapsuleSolid& capsule, Vec3 displacement,
                          const WalkLimits& limits, bool wasGrounded) {
    const ObstacleBoxes boxes(obstacles);
    Walker walker(obstacles, boxes, capsule, limits);
    const Vec3 origin = walker.Feet();
    walker.LeaveOverlaps();
    if (displacement.y > 0) walker.Rise(displacement.y);

    const Walker start = walker;
    const Vec3 across = Level(displacement);
    const auto shortfall = [&](const Walker& attempt) { return Length(Level(start.Feet() + across - attempt.Feet())); };
    walker.Traverse(across);
    if (wasGrounded && displacement.y <= 0 && shortfall(walker) > kNegligible) {
        const auto stepped = StepOver(start, across, limits.stepHeight);
        if (stepped && shortfall(*stepped) < shortfall(walker)) walker = *stepped;
    }

    const bool isGrounded = displacement.y < 0 && walker.Fall(-displacement.y);
    return {walker.Feet() - origin, isGrounded};
}

}  // namespace Engine
