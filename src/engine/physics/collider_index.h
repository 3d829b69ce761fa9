#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/solid.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;

/// Whether a query sees triggers. `Report` is the physics' own search for the triggers a collider is in: it sees nothing but
/// triggers, and alone also those hidden from queries.
enum class Triggers { Hit, Ignore, Report };

/// The colliders that are switched on. Those that have never moved sit in a tree, triggers in one of their own. The others, such
/// as hit boxes on bones, are only listed and are brought up to date when a query asks for their layer, so that moving them costs
/// nothing.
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
    void Relayer(const Collider& collider);

    /// By id, with nulls for free ids.
    const std::vector<Collider*>& All() const { return m_colliders; }
    const std::vector<Collider*>& Mobile() const { return m_mobile; }

    /// What `shape` could meet as it moves by `motion`. The solids of one collider are adjacent. Good until the next call.
    const std::vector<Candidate>& Near(const Bounds& shape, Vec3 motion, LayerMask layers, Triggers triggers);

private:
    void AddMobile(Collider& collider);
    void AdmitArrivals();
    void AddCandidates(Collider& collider, const Bounds& shape, Vec3 motion);
    BoundsTree& TreeOf(const Collider& collider);

    std::vector<Collider*> m_colliders;
    std::vector<int> m_freeIds;
    std::vector<Collider*> m_arrivals;  ///< Not in the tree before the next query, because new objects are often moved first.
    std::vector<Collider*> m_mobile;
    /// The layer of each of `m_mobile` as a mask, so that a query passes over the layers it does not ask for without reaching
    /// the colliders, which lie all over memory.
    std::vector<std::uint32_t> m_mobileLayers;
    std::vector<std::uint8_t> m_mobileKinds;  ///< Whether each is a trigger, and hidden from queries, for the same reason.
    BoundsTree m_tree;
    BoundsTree m_triggerTree;             ///< Few, and most queries pass them over.
    std::vector<bool> m_isInTriggerTree;  ///< By id: a collider's flag may change before it leaves its tree.

    std::vector<int> m_foundColliders;
    std::vector<int> m_foundSolids;
    std::vector<Candidate> m_candidates;
};

}  // namespace Engine
