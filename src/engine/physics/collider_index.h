#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/solid.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;
class SceneObject;

/// Whether a query sees triggers. `Report` is the physics' own search for the triggers a collider is in: it sees nothing but
/// triggers, and alone also those hidden from queries.
enum class Triggers { Hit, Ignore, Report };

/// The colliders that are switched on. Those that have never moved sit in a tree, triggers in one of their own. The others, such
/// as hit boxes on bones, are only listed, in groups by their top object and layer, and are brought up to date when a query asks
/// for their layer, so that moving them costs nothing. A query passes over a group whose bounds it misses without reaching its
/// members.
class ColliderIndex {
public:
    /// A solid that a query may touch.
    struct Candidate {
        Collider* collider = nullptr;
        const Solid* solid = nullptr;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Takes a collider out of the tree for good.
    void Mobilise(Collider& collider);
    /// To be called when the layer of a collider's object, or whether it is a trigger, changes.
    void Relayer(Collider& collider);
    /// To be called when a moving collider's pose or shape changes.
    void MarkMoved(const Collider& collider);
    /// To be called when a moving collider's object may have come under another top object.
    void Regroup(Collider& collider);
    /// To be called when any collider's layer, or whether it is a trigger, changes.
    void MarkKindsChanged() { m_isTriggerLayersStale = true; }
    /// The layers on which there are triggers, which is to say where a search for triggers could find any.
    LayerMask TriggerLayers();

    /// By id, with nulls for free ids.
    const std::vector<Collider*>& All() const { return m_colliders; }
    const std::vector<Collider*>& Mobile() const { return m_mobile; }

    /// The still colliders that a query standing near one place met in the tree, kept by the querier for its next query
    /// there: a box in the tree that the next shape meets is among them as long as the shape lies within `around`.
    struct NearbyScenery {
        std::uint64_t version = ~std::uint64_t{0};  ///< The tree's, when they were found.
        Bounds around;
        std::vector<BoundsTree::Box> boxes;
    };

    /// What `shape` could meet as it moves by `motion`. The solids of one collider are adjacent. Good until the next call. A
    /// querier that stands still and asks again and again near one place, as a walking character does, may keep `scenery`
    /// for a shorter search; what is found is the same. A querier that wants nothing on or below its own object `own`, as a
    /// character is never blocked by its limbs, may name it: moving colliders of its own may then be left out unbuilt.
    const std::vector<Candidate>& Near(const Bounds& shape, Vec3 motion, LayerMask layers, Triggers triggers,
                                       NearbyScenery* scenery = nullptr, const SceneObject* own = nullptr);

    /// Looks at a solid for a query that wants only the first thing that it meets, and returns the share of the motion within
    /// which something could still come before what the query has met so far.
    using SolidTest = FunctionRef<float(Collider& collider, const Solid& solid)>;
    /// Offers `test` what `Near` would list, but still colliders nearer ones first, and passes over all that lies beyond the
    /// share of the motion that `test` last returned. Moving colliders come after the still ones, in the order of `Near`.
    void Along(const Bounds& shape, Vec3 motion, LayerMask layers, Triggers triggers, SolidTest test);

private:
    /// A moving collider as a query sees it before reaching the collider, which lies elsewhere in memory.
    struct Member {
        Collider* collider = nullptr;
        /// Rises in the order in which the colliders began to move, which is the order in which queries report them.
        std::uint64_t order = 0;
        std::uint32_t layer = 0;  ///< As a mask.
        std::uint8_t kind = 0;    ///< Whether it is a trigger, and hidden from queries.
    };

    /// The moving colliders of one layer under one top object, such as a soldier's hit boxes, and a box that holds them all.
    /// The box is fitted from where the members' objects are, without building their solids, which only a query that meets
    /// the box needs.
    struct Group {
        std::uint64_t key = 0;
        const SceneObject* root = nullptr;
        std::vector<Member> members;
        Vec3 min{0};  ///< Metres.
        Vec3 max{0};  ///< Metres.
        bool isStale = true;
        std::uint32_t layers = 0;  ///< Those of all the members, as a mask.
        std::uint8_t finds = 0;    ///< Which kinds of query could find a member, one bit for each value of `Triggers`.

        void Summarise();
        void Refit();
    };

    void AddMobile(Collider& collider);
    void RemoveMobile(Collider& collider);
    void JoinGroup(Collider& collider, std::uint64_t order);
    /// Returns the collider's place in the order.
    std::uint64_t LeaveGroup(Collider& collider);
    void AdmitArrivals();
    void AddCandidates(Collider& collider, const Bounds& shape, Vec3 motion);
    /// The ids of the boxes in the tree that `shape` meets, standing still, as `BoundsTree::Collect` lists them.
    void CollectNearby(const Bounds& shape, NearbyScenery& scenery);
    /// The moving colliders that `sweep` meets within `reach`, in the order in which queries report them, into `m_foundMobile`.
    void FindMobile(const BoundsSweep& sweep, float reach, LayerMask layers, Triggers triggers, const SceneObject* own = nullptr);
    BoundsTree& TreeOf(const Collider& collider);

    std::vector<Collider*> m_colliders;
    std::vector<int> m_freeIds;
    std::vector<Collider*> m_arrivals;  ///< Not in the tree before the next query, because new objects are often moved first.
    std::vector<Collider*> m_mobile;
    std::uint64_t m_nextOrder = 0;
    std::vector<Group> m_groups;
    std::vector<int> m_freeGroups;
    std::unordered_map<std::uint64_t, int> m_groupOfKey;
    BoundsTree m_tree;
    BoundsTree m_triggerTree;             ///< Few, and most queries pass them over.
    std::vector<bool> m_isInTriggerTree;  ///< By id: a collider's flag may change before it leaves its tree.
    LayerMask m_triggerLayers;
    bool m_isTriggerLayersStale = true;

    std::vector<int> m_foundColliders;
    std::vector<std::pair<std::uint64_t, Collider*>> m_foundMobile;
    std::vector<int> m_foundSolids;
    std::vector<Candidate> m_candidates;
};

}  // namespace Engine
