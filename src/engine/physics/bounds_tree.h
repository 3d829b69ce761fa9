#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// Finds, among many numbered boxes, the few that a query could touch.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    /// A numbered box as the tree holds it.
    struct Box {
        int id = 0;
        Vec3 min{0};  ///< Metres.
        Vec3 max{0};  ///< Metres.
    };

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(const Bounds& bounds, int id);
    void Remove(Leaf leaf);
    /// Rebuilds the tree from the top down once many boxes have come in since it was last built, as a scene's scenery does
    /// at load: one box at a time gives a tree that a long ray must go deep into. Leaves stay valid.
    void Rebalance();

    /// Appends the ids of the boxes that `shape` meets as it moves by `motion`, which may be zero.
    void Collect(const Bounds& shape, Vec3 motion, std::vector<int>& ids) const;
    /// Appends the boxes that `shape` meets, standing still, in the order in which `Collect` lists them: the same for any
    /// shape, for as long as the tree's version stays.
    void CollectBoxes(const Bounds& shape, std::vector<Box>& boxes) const;
    /// Changes whenever a box comes or goes or the tree is rebuilt.
    std::uint64_t Version() const { return m_version; }
    /// Calls `visit` with the id of each box that `shape` meets within `reach` of its motion, the boxes that it enters sooner
    /// mostly first. `visit` returns the share of the motion still worth searching, which never grows; boxes that the shape
    /// would enter beyond it are passed over.
    void Walk(const Bounds& shape, Vec3 motion, float reach, FunctionRef<float(int id)> visit) const;

private:
    std::unique_ptr<btDbvt> m_tree;
    int m_insertedSinceBuilt = 0;
    std::uint64_t m_version = 0;
};

/// A box moving along a line, prepared for testing against many others.
class BoundsSweep {
public:
    BoundsSweep(const Bounds& shape, Vec3 motion);

    /// Whether the box meets it within `reach`, a share of the motion.
    bool Meets(Vec3 min, Vec3 max, float reach = 1) const { return Entry(min, max, reach) <= reach; }

    /// The share of the motion after which the box is entered, or infinity if it is not met within `reach`.
    float Entry(Vec3 min, Vec3 max, float reach = 1) const {
        const Vec3 first = (min - m_max) * m_inverseMotion;
        const Vec3 second = (max - m_min) * m_inverseMotion;
        const Vec3 enter = glm::min(first, second);
        const Vec3 leave = glm::max(first, second);
        const float entry = std::max({enter.x, enter.y, enter.z, 0.0f});
        return entry <= std::min({leave.x, leave.y, leave.z, reach}) ? entry : kInfinity;
    }

private:
    Vec3 m_min;
    Vec3 m_max;
    Vec3 m_inverseMotion;
};

}  // namespace Engine
