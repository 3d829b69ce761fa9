/*
 * Derives the combined matrix and its six clip planes once, at construction, and tests boxes
 * against them; writing to a public field later updates neither.
 */
#include "engine/render/viewpoint.h"

namespace Engine {

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, LayerMask layers)
    : position(position),
      rotation(rotation),
      projection(projection),
      viewProjection(projection * Compose(Inverse(rotation) * -position, Inverse(rotation), Vec3(1))),
      layers(layers) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        // The sum is the plane's value at the box corner farthest along its normal, so a negative
        // one puts the whole box outside.
        return Dot(Vec3(plane), bounds.center) + Dot(glm::abs(Vec3(plane)), bounds.extents) + plane.w >= 0;
    });
}

}  // namespace Engine
