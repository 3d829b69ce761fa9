/*
 * Finds the colliders that a shape could meet, keeping still ones in two trees and moving ones in
 * groups. A new collider joins a group at once if it counts as mobile; otherwise it waits among
 * the arrivals until a query admits it to a tree. Its first move after that sends it to a group,
 * and it stays mobile from then on. Queries admit the arrivals, search the trees, then narrow the
 * groups from masks to boxes to members. Their results and working lists are shared members that
 * the next query overwrites.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

std::uint32_t LayerBit(const Collider& collider) {
    return LayerMask::OfLayer(collider.Owner().Layer()).bits;
}

constexpr float kNearbyRoom = 1;  ///< Metres that a querier may move before its nearby scenery is looked up again.
constexpr std::uint8_t kTrigger = 1;
constexpr std::uint8_t kHidden = 2;

std::uint8_t KindOf(const Collider& collider) {
    return (collider.IsTrigger() ? kTrigger : 0) | (collider.IsHiddenFromQueries() ? kHidden : 0);
}

bool IsUnwanted(std::uint8_t kind, Triggers triggers) {
    // A search for reports wants triggers alone and takes hidden ones too; the other kinds of
    // query reject anything hidden.
    if (triggers == Triggers::Report) return !(kind & kTrigger);
    return (kind & kHidden) || (triggers == Triggers::Ignore && (kind & kTrigger));
}

std::uint8_t QueryBit(Triggers triggers) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(triggers));
}

/// The kinds of query that find a collider of this kind.
std::uint8_t FoundBy(std::uint8_t kind) {
    // With Hit, Ignore and Report as bits 1, 2 and 4, a visible trigger gives 1 + 4 = 5, a visible
    // solid 1 + 2 = 3, a hidden trigger 4 and a hidden solid 0.
    std::uint8_t finds = 0;
    for (const Triggers triggers : {Triggers::Hit, Triggers::Ignore, Triggers::Report}) {
        if (!IsUnwanted(kind, triggers)) finds |= QueryBit(triggers);
    }
    return finds;
}

/// A group holds the moving colliders of one layer under one top object, so that a query for other layers neither looks at it nor
/// brings its colliders up to date.
std::uint64_t GroupKeyOf(const Collider& collider) {
    static_assert(kLayerCount <= 32);
    // Layers stay below 32, so the layer fills the five bits that the multiplication frees, and
    // two layers under one object get different keys.
    return reinterpret_cast<std::uintptr_t>(&collider.Owner().Root()) * 32 + collider.Owner().Layer();
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    // Ids index m_colliders and are reused, the last one freed first. The list grows by a null
    // slot only when no id is free.
    if (m_freeIds.empty()) {
        m_freeIds.push_back(static_cast<int>(m_colliders.size()));
        m_colliders.push_back(nullptr);
    }
    collider.m_id = m_freeIds.back();
    m_freeIds.pop_back();
    m_colliders[collider.m_id] = &collider;
    m_isTriggerLayersStale = true;
    // The flag is only ever added to, so a collider that has once moved goes straight to a group
    // when it is switched on again.
    collider.m_isMobile |= collider.VisitsTriggers();
    if (collider.m_isMobile) {
        AddMobile(collider);
    } else {
        m_arrivals.push_back(&collider);
    }
}

void ColliderIndex::AddMobile(Collider& collider) {
    m_mobile.push_back(&collider);
    JoinGroup(collider, m_nextOrder++);
}

void ColliderIndex::RemoveMobile(Collider& collider) {
    std::erase(m_mobile, &collider);
    LeaveGroup(collider);
}

void ColliderIndex::JoinGroup(Collider& collider, std::uint64_t order) {
    // The -1 is a placeholder that the branch below replaces with a real slot before anyone reads
    // it.
    const auto [place, isNew] = m_groupOfKey.try_emplace(GroupKeyOf(collider), -1);
    if (isNew) {
        if (m_freeGroups.empty()) {
            m_freeGroups.push_back(static_cast<int>(m_groups.size()));
            m_groups.emplace_back();
        }
        place->second = m_freeGroups.back();
        m_freeGroups.pop_back();
        m_groups[place->second].key = place->first;
        m_groups[place->second].root = &collider.Owner().Root();
    }
    collider.m_group = place->second;
    // Taken after the branch above, because growing m_groups may move the groups and leave an
    // earlier reference dangling.
    Group& group = m_groups[collider.m_group];
    // Layer and kind are copies that let a query reject the member without touching the collider,
    // so a change of either has to come through Relayer.
    group.members.push_back({&collider, order, LayerBit(collider), KindOf(collider)});
    group.Summarise();
}

std::uint64_t ColliderIndex::LeaveGroup(Collider& collider) {
    // The collider must be in a group: its index is used unchecked, and so is the search for its
    // entry below.
    Group& group = m_groups[std::exchange(collider.m_group, -1)];
    const auto member = std::ranges::find(group.members, &collider, &Member::collider);
    // Read before the erase, which invalidates the iterator.
    const std::uint64_t order = member->order;
    group.members.erase(member);
    if (!group.members.empty()) {
        group.Summarise();
    } else {
        // The key has to leave the map before the group is reset, since the reset clears it. The
        // emptied slot stays in m_groups with no layers set, so queries skip it until it is used
        // again.
        m_groupOfKey.erase(group.key);
        m_freeGroups.push_back(static_cast<int>(&group - m_groups.data()));
        group = {};
    }
    return order;
}

BoundsTree& ColliderIndex::TreeOf(const Collider& collider) {
    // Goes by the tree recorded on admission, not by the present flag: SetIsTrigger changes the
    // flag while the collider still has its leaf in the old tree.
    return m_isInTriggerTree[collider.m_id] ? m_triggerTree : m_tree;
}

void ColliderIndex::Remove(Collider& collider) {
    // A listed collider is in exactly one of three places: a tree, a group or the arrivals. Its id
    // must last until the leaf is gone, because TreeOf looks the tree up by id.
    if (collider.m_leaf) {
        TreeOf(collider).Remove(std::exchange(collider.m_leaf, nullptr));
    } else if (collider.m_group >= 0) {
        RemoveMobile(collider);
    } else {
        std::erase(m_arrivals, &collider);
    }
    m_colliders[collider.m_id] = nullptr;
    m_freeIds.push_back(std::exchange(collider.m_id, -1));
    m_isTriggerLayersStale = true;
}

void ColliderIndex::Mobilise(Collider& collider) {
    // Needs a leaf, which OnMoved checks for before it calls.
    TreeOf(collider).Remove(std::exchange(collider.m_leaf, nullptr));
    collider.m_isMobile = true;
    AddMobile(collider);
}

void ColliderIndex::Relayer(Collider& collider) {
    if (collider.m_group < 0) return;
    Group& group = m_groups[collider.m_group];
    // The layer is part of the key, so an unchanged key means that just the kind can differ.
    // Otherwise the collider changes groups, and joining the new one copies both afresh.
    if (group.key != GroupKeyOf(collider)) return Regroup(collider);
    for (Member& member : group.members) {
        if (member.collider == &collider) member.kind = KindOf(collider);
    }
    group.Summarise();
}

void ColliderIndex::MarkMoved(const Collider& collider) {
    // Marks the box without fitting it, so many moves between two queries cost one refit. The
    // collider must be in a group.
    m_groups[collider.m_group].isStale = true;
}

void ColliderIndex::Regroup(Collider& collider) {
    if (m_groups[collider.m_group].key == GroupKeyOf(collider)) return;
    // It keeps its place in the order in which queries report moving colliders.
    JoinGroup(collider, LeaveGroup(collider));
}

LayerMask ColliderIndex::TriggerLayers() {
    // The flag is cleared as it is read, so the scan runs at most once after any number of
    // changes.
    if (!std::exchange(m_isTriggerLayersStale, false)) return m_triggerLayers;
    m_triggerLayers = {};
    for (const Collider* collider : m_colliders) {
        // Hidden triggers count as well, because a search for reports finds them.
        if (collider && collider->IsTrigger()) m_triggerLayers.bits |= LayerBit(*collider);
    }
    return m_triggerLayers;
}

void ColliderIndex::Group::Summarise() {
    // Built up again from nothing, since a bit that a departed or changed member had set cannot be
    // taken out of a combined mask. The box is marked stale because the members may have changed.
    layers = 0;
    finds = 0;
    for (const Member& member : members) {
        layers |= member.layer;
        finds |= FoundBy(member.kind);
    }
    isStale = true;
}

void ColliderIndex::Group::Refit() {
    // Starting inside out lets the first member set both corners.
    min = Vec3(kInfinity);
    max = Vec3(-kInfinity);
    for (const Member& member : members) member.collider->EncloseRoughly(min, max);
    isStale = false;
}

void ColliderIndex::AdmitArrivals() {
    // Ids may have grown since the last admission, and TreeOf reads this list by id. The flag is
    // then written for each arrival before TreeOf chooses its tree, because a reused id may carry
    // an old value.
    m_isInTriggerTree.resize(m_colliders.size());
    for (Collider* collider : m_arrivals) {
        m_isInTriggerTree[collider->m_id] = collider->IsTrigger();
        collider->m_leaf = TreeOf(*collider).Insert(collider->WorldBounds(), collider->m_id);
    }
    if (m_arrivals.empty()) return;
    m_arrivals.clear();
    // Once for the whole batch rather than after each insertion.
    m_tree.Rebalance();
    m_triggerTree.Rebalance();
}

const std::vector<ColliderIndex::Candidate>& ColliderIndex::Near(const Bounds& shape, Vec3 motion, LayerMask layers,
                                                                 Triggers triggers, NearbyScenery* scenery,
                                                                 const SceneObject* own) {
    AdmitArrivals();
    m_candidates.clear();
    m_foundColliders.clear();
    // The kept boxes come from the tree of still solids and suit a standing shape, so a moving
    // query walks that tree itself. Triggers are searched in their own tree either way.
    if (triggers != Triggers::Report && scenery && motion == Vec3(0)) {
        CollectNearby(shape, *scenery);
    } else if (triggers != Triggers::Report) {
        m_tree.Collect(shape, motion, m_foundColliders);
    }
    if (triggers != Triggers::Ignore) m_triggerTree.Collect(shape, motion, m_foundColliders);
    for (const int id : m_foundColliders) {
        Collider& collider = *m_colliders[id];
        // The trees know bounds alone, so kind and layer are tested here.
        if (!IsUnwanted(KindOf(collider), triggers) && layers.Contains(collider.Owner().Layer()))
            AddCandidates(collider, shape, motion);
    }
    FindMobile(BoundsSweep(shape, motion), 1, layers, triggers, own);
    for (const auto& [order, collider] : m_foundMobile) AddCandidates(*collider, shape, motion);
    return m_candidates;
}

void ColliderIndex::FindMobile(const BoundsSweep& sweep, float reach, LayerMask layers, Triggers triggers,
                               const SceneObject* own) {
    m_foundMobile.clear();
    // A group under the querier's own object, such as a soldier's limbs for his own steps, is passed over without being fitted
    // or built, once each member is seen to be his still.
    const auto isOwn = [&](const Group& group) {
        // The cheap comparison of roots comes first. If `own` is not a top object it matches no
        // group, and its colliders are reported like any others.
        return own && group.root == own &&
               std::ranges::all_of(group.members, [&](const Member& member) { return member.collider->Owner().IsInside(*own); });
    };
    for (Group& group : m_groups) {
        // These masks speak for the group as a whole. One with a visible trigger and a visible
        // solid has 5 | 3 = 7 and passes for every kind of query, so each member is tested again
        // below.
        if (!(group.layers & layers.bits) || !(group.finds & QueryBit(triggers)) || isOwn(group)) continue;
        if (group.isStale) group.Refit();
        if (!sweep.Meets(group.min, group.max, reach)) continue;
        for (const Member& member : group.members) {
            if (!(member.layer & layers.bits) || IsUnwanted(member.kind, triggers)) continue;
            // This may rebuild a stale member's solids, which is why it waits until the group's
            // box has been met.
            const Bounds& bounds = member.collider->WorldBounds();
            if (sweep.Meets(bounds.Min(), bounds.Max(), reach)) m_foundMobile.emplace_back(member.order, member.collider);
        }
    }
    // Slots are reused and members change groups, so the order of the groups says nothing about
    // when their colliders began to move.
    std::ranges::sort(m_foundMobile, {}, &std::pair<std::uint64_t, Collider*>::first);
}

void ColliderIndex::Along(const Bounds& shape, Vec3 motion, LayerMask layers, Triggers triggers, SolidTest test) {
    AdmitArrivals();
    float reach = 1;
    const auto offer = [&](Collider& collider) {
        const std::vector<Solid>& solids = collider.Solids();
        // The smaller value is kept, so the reach never grows: if tests return 0.4 and then 0.7,
        // it stays at 0.4.
        if (solids.size() == 1) reach = std::min(reach, test(collider, solids[0]));
        if (solids.size() <= 1) return;
        collider.m_solidTree->Walk(shape, motion, reach,
                                   [&](int index) { return reach = std::min(reach, test(collider, solids[index])); });
    };
    const auto walk = [&](const BoundsTree& tree) {
        // The reach that a collider's own solids have shortened goes back to this outer walk,
        // which can then skip colliders farther along.
        tree.Walk(shape, motion, reach, [&](int id) {
            Collider& collider = *m_colliders[id];
            if (!IsUnwanted(KindOf(collider), triggers) && layers.Contains(collider.Owner().Layer())) offer(collider);
            return reach;
        });
    };
    if (triggers != Triggers::Report) walk(m_tree);
    if (triggers != Triggers::Ignore) walk(m_triggerTree);
    // Run after the still colliders, so that what they met has already shortened the reach and
    // fewer moving ones need building.
    FindMobile(BoundsSweep(shape, motion), reach, layers, triggers);
    // `test` must not start another query on this index, which would clear the list being read
    // here.
    for (const auto& [order, collider] : m_foundMobile) offer(*collider);
}

void ColliderIndex::CollectNearby(const Bounds& shape, NearbyScenery& scenery) {
    const auto holds = [&] {
        const Vec3 min = shape.Min();
        const Vec3 max = shape.Max();
        const Vec3 aroundMin = scenery.around.Min();
        const Vec3 aroundMax = scenery.around.Max();
        return glm::all(glm::lessThanEqual(aroundMin, min)) && glm::all(glm::lessThanEqual(max, aroundMax));
    };
    // The kept boxes serve while the tree is unchanged and the shape lies within `around`. A half
    // width of 0.3 at x = 5 keeps 3.7 to 6.3: at x = 5.8 the shape ends at 6.1 and they still
    // serve, at 6.2 it ends at 6.5 and they are collected again.
    if (scenery.version != m_tree.Version() || !holds()) {
        scenery.around = {shape.center, shape.extents + kNearbyRoom};
        scenery.version = m_tree.Version();
        scenery.boxes.clear();
        m_tree.CollectBoxes(scenery.around, scenery.boxes);
    }
    // A box that the shape meets is met by the larger shape around it, and a walk down the tree reaches every box that its
    // shape meets, since each node holds its children: so testing the kept boxes in their order lists what a walk would.
    const BoundsSweep sweep(shape, Vec3(0));
    for (const BoundsTree::Box& box : scenery.boxes) {
        if (sweep.Meets(box.min, box.max)) m_foundColliders.push_back(box.id);
    }
}

void ColliderIndex::AddCandidates(Collider& collider, const Bounds& shape, Vec3 motion) {
    const std::vector<Solid>& solids = collider.Solids();
    // A lone solid needs no further test, since the collider's own bounds have been met. The
    // pointer leads into the collider's list and holds until its solids are rebuilt.
    if (solids.size() == 1) m_candidates.push_back({&collider, &solids[0]});
    if (solids.size() <= 1) return;
    m_foundSolids.clear();
    collider.m_solidTree->Collect(shape, motion, m_foundSolids);
    for (const int index : m_foundSolids) m_candidates.push_back({&collider, &solids[index]});
}

}  // namespace Engine
