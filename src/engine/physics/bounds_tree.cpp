/*
 * Wraps Bullet's dynamic bounding volume tree to find the numbered boxes that a still or moving
 * box meets. Queries turn shape and motion into a BoundsSweep, then descend from the root and drop
 * each subtree whose enclosing volume the sweep misses. Collect and CollectBoxes append their hits
 * in tree order, while Walk takes the nearer child first and shrinks its reach to what the visitor
 * returns. Inserting, removing and rebuilding raise the version, since they can change which boxes
 * are listed or their order.
 */
#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

constexpr float kMargin = 1e-3f;
// Replaces a motion near zero on an axis so that its inverse stays finite. At rest, a box 1 m away
// is entered at about 1e12, far beyond a reach of 1, while an overlapping one is entered at 0.
constexpr float kLeastMotion = 1e-12f;

Vec3 Corner(const btVector3& corner) {
    return {corner.x(), corner.y(), corner.z()};
}

void Descend(const btDbvtNode& node, const BoundsSweep& sweep, std::vector<int>& ids) {
    if (!sweep.Meets(Corner(node.volume.Mins()), Corner(node.volume.Maxs()))) return;
    if (node.isleaf()) return ids.push_back(node.dataAsInt);
    for (const btDbvtNode* child : node.childs) Descend(*child, sweep, ids);
}

void DescendToBoxes(const btDbvtNode& node, const BoundsSweep& sweep, std::vector<BoundsTree::Box>& boxes) {
    const Vec3 min = Corner(node.volume.Mins());
    const Vec3 max = Corner(node.volume.Maxs());
    if (!sweep.Meets(min, max)) return;
    if (node.isleaf()) return boxes.push_back({node.dataAsInt, min, max});
    for (const btDbvtNode* child : node.childs) DescendToBoxes(*child, sweep, boxes);
}

/// A walk along a sweep that tries the nearer child first and narrows as the caller finds things.
struct SweepWalk {
    const BoundsSweep& sweep;
    float reach;
    FunctionRef<float(int id)> visit;

    float Entry(const btDbvtNode& node) const {
        return sweep.Entry(Corner(node.volume.Mins()), Corner(node.volume.Maxs()), reach);
    }

    void Descend(const btDbvtNode& node, float entry) {
        // The reach may have shrunk in the nearer subtree since this entry was computed. A miss is
        // infinity, which any finite reach rejects.
        if (entry > reach) return;
        if (node.isleaf()) {
            // Taking the smaller keeps the reach from growing, whatever the visitor returns.
            reach = std::min(reach, visit(node.dataAsInt));
            return;
        }
        const btDbvtNode* nearer = node.childs[0];
        const btDbvtNode* farther = node.childs[1];
        float nearEntry = Entry(*nearer);
        float farEntry = Entry(*farther);
        if (farEntry < nearEntry) {
            std::swap(nearer, farther);
            std::swap(nearEntry, farEntry);
        }
        Descend(*nearer, nearEntry);
        Descend(*farther, farEntry);
    }
};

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
    // The id shares its storage with the data pointer, so it is written after insert has stored
    // the null.
    leaf->dataAsInt = id;
    ++m_insertedSinceBuilt;
    ++m_version;
    return leaf;
}

// With 100 leaves, 24 insertions give 96 and leave the tree alone; 25 give 100 and rebuild it.
void BoundsTree::Rebalance() {
    // A few newcomers to a large tree cost less where they are than a rebuild would.
    if (m_insertedSinceBuilt * 4 < m_tree->m_leaves || m_tree->m_leaves < 2) return;
    m_tree->optimizeTopDown();
    m_insertedSinceBuilt = 0;
    ++m_version;
}

void BoundsTree::Remove(Leaf leaf) {
    m_tree->remove(leaf);
    ++m_version;
}

void BoundsTree::Collect(const Bounds& shape, Vec3 motion, std::vector<int>& ids) const {
    if (m_tree->m_root) Descend(*m_tree->m_root, BoundsSweep(shape, motion), ids);
}

void BoundsTree::CollectBoxes(const Bounds& shape, std::vector<Box>& boxes) const {
    if (m_tree->m_root) DescendToBoxes(*m_tree->m_root, BoundsSweep(shape, Vec3(0)), boxes);
}

void BoundsTree::Walk(const Bounds& shape, Vec3 motion, float reach, FunctionRef<float(int id)> visit) const {
    if (!m_tree->m_root) return;
    const BoundsSweep sweep(shape, motion);
    SweepWalk walk{sweep, reach, visit};
    walk.Descend(*m_tree->m_root, walk.Entry(*m_tree->m_root));
}

}  // namespace Engine
