#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// Finds, among many numbered boxes, the few that a query could touch.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(const Bounds& bounds, int id);
    void Remove(Leaf leaf);

    /// Appends the ids of the boxes that `shape` meets as it moves by `motion`, which may be zero.
    void Collect(const Bounds& shape, Vec3 motion, std::vector<int>& ids) const;

private:
    std::unique_ptr<btDbvt> m_tree;
};

/// A box moving along a line, prepared for testing against many others.
class BoundsSweep {
public:
    BoundsSweep(const Bounds& shape, Vec3 motion);

    bool Meets(Vec3 min, Vec3 max) const {
        const Vec3 first = (min - m_max) * m_inverseMotion;
        const Vec3 second = (max - m_min) * m_inverseMotion;
        const Vec3 enter = glm::min(first, second);
        const Vec3 leave = glm::max(first, second);
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, 1.0f});
    }

private:
    Vec3 m_min;
    Vec3 m_max;
    Vec3 m_inverseMotion;
};

}  // namespace Engine
