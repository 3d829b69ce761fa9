#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

constexpr float kMargin = 1e-3f;
constexpr float kLeastMotion = 1e-12f;

Vec3 Corner(const btVector3& corner) {
    return {corner.x(), corner.y(), corner.z()};
}

void Descend(const btDbvtNode& node, const BoundsSweep& sweep, std::vector<int>& ids) {
    if (!sweep.Meets(Corner(node.volume.Mins()), Corner(node.volume.Maxs()))) return;
    if (node.isleaf()) return ids.push_back(node.dataAsInt);
    for (const btDbvtNode* child : node.childs) Descend(*child, sweep, ids);
}

}  // namespace

BoundsSweep::BoundsSweep(const Bounds& shape, Vec3 motion) : m_min(shape.Min() - kMargin), m_max(shape.Max() + kMargin) {
    for (int axis = 0; axis < 3; ++axis)
        m_inverseMotion[axis] = 1 / (std::abs(motion[axis]) < kLeastMotion ? kLeastMotion : motion[axis]);
}

BoundsTree::BoundsTree() : m_tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, int id) {
    const auto& [center, extents] = bounds;
    const Leaf leaf =
        m_tree->insert(btDbvtVolume::FromCE({center.x, center.y, center.z}, {extents.x, extents.y, extents.z}), nullptr);
    leaf->dataAsInt = id;
    return leaf;
}

void BoundsTree::Remove(Leaf leaf) {
    m_tree->remove(leaf);
}

void BoundsTree::Collect(const Bounds& shape, Vec3 motion, std::vector<int>& ids) const {
    if (m_tree->m_root) Descend(*m_tree->m_root, BoundsSweep(shape, motion), ids);
}

}  // namespace Engine
