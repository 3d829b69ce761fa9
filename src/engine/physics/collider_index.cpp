#include "engine/physics/collider_index.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace Engine {

namespace {

std::uint32_t LayerBit(const Collider& collider) {
    return LayerMask::OfLayer(collider.Owner().Layer()).bits;
}

constexpr std::uint8_t kTrigger = 1;
constexpr std::uint8_t kHidden = 2;

std::uint8_t KindOf(const Collider& collider) {
    return (collider.IsTrigger() ? kTrigger : 0) | (collider.IsHiddenFromQueries() ? kHidden : 0);
}

bool IsUnwanted(std::uint8_t kind, Triggers triggers) {
    if (triggers == Triggers::Report) return !(kind & kTrigger);
    return (kind & kHidden) || (triggers == Triggers::Ignore && (kind & kTrigger));
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    if (m_freeIds.empty()) {
        m_freeIds.push_back(static_cast<int>(m_colliders.size()));
        m_colliders.push_back(nullptr);
    }
    collider.m_id = m_freeIds.back();
    m_freeIds.pop_back();
    m_colliders[collider.m_id] = &collider;
    collider.m_isMobile |= collider.VisitsTriggers();
    if (collider.m_isMobile) {
        AddMobile(collider);
    } else {
        m_arrivals.push_back(&collider);
    }
}

void ColliderIndex::AddMobile(Collider& collider) {
    m_mobile.push_back(&collider);
    m_mobileLayers.push_back(LayerBit(collider));
    m_mobileKinds.push_back(KindOf(collider));
}

BoundsTree& ColliderIndex::TreeOf(const Collider& collider) {
    return m_isInTriggerTree[collider.m_id] ? m_triggerTree : m_tree;
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.m_leaf) {
        TreeOf(collider).Remove(std::exchange(collider.m_leaf, nullptr));
    } else if (collider.m_isMobile) {
        const auto place = std::ranges::find(m_mobile, &collider) - m_mobile.begin();
        if (place < std::ssize(m_mobile)) {
            m_mobile.erase(m_mobile.begin() + place);
            m_mobileLayers.erase(m_mobileLayers.begin() + place);
            m_mobileKinds.erase(m_mobileKinds.begin() + place);
        }
    } else {
        std::erase(m_arrivals, &collider);
    }
    m_colliders[collider.m_id] = nullptr;
    m_freeIds.push_back(std::exchange(collider.m_id, -1));
}

void ColliderIndex::Mobilise(Collider& collider) {
    TreeOf(collider).Remove(std::exchange(collider.m_leaf, nullptr));
    collider.m_isMobile = true;
    AddMobile(collider);
}

void ColliderIndex::Relayer(const Collider& collider) {
    const auto place = std::ranges::find(m_mobile, &collider) - m_mobile.begin();
    if (place >= std::ssize(m_mobile)) return;
    m_mobileLayers[place] = LayerBit(collider);
    m_mobileKinds[place] = KindOf(collider);
}

void ColliderIndex::AdmitArrivals() {
    m_isInTriggerTree.resize(m_colliders.size());
    for (Collider* collider : m_arrivals) {
        m_isInTriggerTree[collider->m_id] = collider->IsTrigger();
        collider->m_leaf = TreeOf(*collider).Insert(collider->WorldBounds(), collider->m_id);
    }
    m_arrivals.clear();
}

const std::vector<ColliderIndex::Candidate>& ColliderIndex::Near(const Bounds& shape, Vec3 motion, LayerMask layers,
                                                                 Triggers triggers) {
    AdmitArrivals();
    m_candidates.clear();
    m_foundColliders.clear();
    if (triggers != Triggers::Report) m_tree.Collect(shape, motion, m_foundColliders);
    if (triggers != Triggers::Ignore) m_triggerTree.Collect(shape, motion, m_foundColliders);
    for (const int id : m_foundColliders) {
        Collider& collider = *m_colliders[id];
        if (!IsUnwanted(KindOf(collider), triggers) && layers.Contains(collider.Owner().Layer()))
            AddCandidates(collider, shape, motion);
    }
    const BoundsSweep sweep(shape, motion);
    for (std::size_t index = 0; index < m_mobile.size(); ++index) {
        Collider* collider = m_mobile[index];
        if (!(m_mobileLayers[index] & layers.bits) || IsUnwanted(m_mobileKinds[index], triggers)) continue;
        const Bounds& bounds = collider->WorldBounds();
        if (sweep.Meets(bounds.Min(), bounds.Max())) AddCandidates(*collider, shape, motion);
    }
    return m_candidates;
}

void ColliderIndex::AddCandidates(Collider& collider, const Bounds& shape, Vec3 motion) {
    const std::vector<Solid>& solids = collider.Solids();
    if (solids.size() == 1) m_candidates.push_back({&collider, &solids[0]});
    if (solids.size() <= 1) return;
    m_foundSolids.clear();
    collider.m_solidTree->Collect(shape, motion, m_foundSolids);
    for (const int index : m_foundSolids) m_candidates.push_back({&collider, &solids[index]});
}

}  // namespace Engine
