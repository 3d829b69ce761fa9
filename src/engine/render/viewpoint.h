#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Where a pass looks from, and what it can see.
class Viewpoint {
public:
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, LayerMask layers = LayerMask::All());

    /// False only for a box that is surely outside.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const { return Distance(position, bounds.ClosestPoint(position)); }

    Vec3 position;  ///< Metres.
    Quat rotation;
    Mat4 projection;
    Mat4 viewProjection;
    LayerMask layers;

private:
    std::array<Vec4, 6> m_planes;
};

}  // namespace Engine
