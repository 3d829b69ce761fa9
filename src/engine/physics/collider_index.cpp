#include "engine/physics/collider_index.h"

#include "engine/physics/collider.h"

namespace Engine {

void ColliderIndex::Add(Collider& collider) {
    if (m_freeIds.empty()) {
        m_freeIds.push_back(static_cast<int>(m_colliders.size()));
        m_colliders.push_back(nullptr);
    }
    collider.m_id = m_freeIds.back();
    m_freeIds.pop_back();
    m_colliders[collider.m_id] = &collider;
    collider.m_isMobile |= collider.VisitsTriggers();
    (collider.m_isMobile ? m_mobile : m_arrivals).push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.m_leaf) {
        m_tree.Remove(std::exchange(collider.m_leaf, nullptr));
    } else {
        std::erase(collider.m_isMobile ? m_mobile : m_arrivals, &collider);
    }
    m_colliders[collider.m_id] = nullptr;
    m_freeIds.push_back(std::exchange(collider.m_id, -1));
}

void ColliderIndex::Mobilise(Collider& collider) {
    m_tree.Remove(std::exchange(collider.m_leaf, nullptr));
    collider.m_isMobile = true;
    m_mobile.push_back(&collider);
}

void ColliderIndex::AdmitArrivals() {
    for (Collider* collider : m_arrivals) collider->m_leaf = m_tree.Insert(collider->WorldBounds(), collider->m_id);
    m_arrivals.clear();
}

const std::vector<ColliderIndex::Candidate>& ColliderIndex::Near(const Bounds& shape, Vec3 motion, LayerMask layers,
                                                                 Triggers triggers) {
    AdmitArrivals();
    const auto isWanted = [&](const Collider& collider) {
        return (triggers == Triggers::Hit || !collider.IsTrigger()) && layers.Contains(collider.Owner().Layer());
    };
    m_candidates.clear();
    m_foundColliders.clear();
    m_tree.Collect(shape, motion, m_foundColliders);
    for (const int id : m_foundColliders) {
        if (isWanted(*m_colliders[id])) AddCandidates(*m_colliders[id], shape, motion);
    }
    const BoundsSweep sweep(shape, motion);
    for (Collider* collider : m_mobile) {
        if (!isWanted(*collider)) continue;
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
