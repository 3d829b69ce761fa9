#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_index.h"

namespace Engine {

class World;

/// What a cast met first.
struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point{0};  ///< Metres.
    Vec3 normal{0};
    float distance = 0;  ///< Metres from the cast's start.
};

/// The start of a touch between a body and something solid.
struct Collision {
    Handle<Collider> collider;  ///< The other one.
    Vec3 point{0};              ///< Metres.
    Vec3 normal{0};             ///< Away from the other one.
    Vec3 relativeVelocity{0};   ///< Metres a second.
};

/// A world's colliders and bodies: `GetWorld().Get<Physics>()`. Queries see every collider where it is now, and a cast ignores
/// what it starts inside. Which layers collide is read from the resource "Physics/Settings".
class Physics {
public:
    explicit Physics(World& world);

    Vec3 Gravity() const { return m_gravity; }
    /// The layers that a layer collides with and whose triggers it sets off.
    LayerMask CollisionMask(int layer) const { return m_collisionMasks[layer]; }
    bool MayCollide(const Collider& first, const Collider& second) const;

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                      Triggers triggers = Triggers::Hit);
    std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                       Triggers triggers = Triggers::Hit);
    /// Whether `Raycast` would meet anything, found sooner: the search ends with the first thing met, not the nearest.
    bool IsRayBlocked(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    /// Whether `Linecast` would meet anything, as `IsRayBlocked`.
    bool IsLineBlocked(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Hit);
    std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::Hit);
    std::vector<Handle<Collider>> OverlapCapsule(const CapsuleSolid& capsule, LayerMask layers = LayerMask::All(),
                                                 Triggers triggers = Triggers::Hit);

private:
    friend class CharacterController;
    friend class Collider;
    friend class RigidBody;

    using Pair = std::pair<Handle<Collider>, Handle<Collider>>;
    /// Two colliders that touched in a step. The handles tell a collider from a later one at the same address.
    struct Touch {
        using Key = std::pair<const Collider*, const Collider*>;
        Key key;  ///< Where both were in that step, for sorting.
        Pair colliders;
        int order = 0;  ///< The first of the step's contacts between them.
    };
    /// Many ragdolls' limbs touch the ground at once, so each step's pairs are sorted and looked up among the last step's
    /// without a node on the heap for each.
    using TouchingPairs = std::vector<Touch>;

    template <class Test>
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers,
                                   const Test& test);

    void Step();
    void SyncScenery();
    void ReportCollisions(const std::vector<Simulation::Contact>& contacts);
    void ReportTriggers(Collider& visitor);
    /// `OverlapCapsule` into a list that keeps its room.
    void FindOverlaps(const CapsuleSolid& capsule, LayerMask layers, Triggers triggers, std::vector<Handle<Collider>>& found);

    Vec3 m_gravity{0};  ///< Metres a second squared.
    std::array<LayerMask, kLayerCount> m_collisionMasks;
    ColliderIndex m_index;
    std::optional<Simulation> m_simulation;
    std::vector<RigidBody*> m_bodies;  ///< Those switched on, parents first.
    TouchingPairs m_touching;
    TouchingPairs m_touchedBefore;  ///< The last step's, kept so that both sets keep their room from step to step.
    std::vector<std::pair<Touch::Key, int>> m_contactKeys;  ///< The step's contacts by pair and place, kept for its room.
    std::vector<Handle<Collider>> m_visitors;               ///< The step's visitors of triggers, kept for its room.
    std::vector<Handle<Collider>> m_inside;  ///< The triggers that the visitor being looked at is in, kept for its room.
    bool m_hasNewScenery = false;
    Subscription m_stepping;
};

}  // namespace Engine
