/*
 * Projects vectors between the world and a plane of two axes, chosen by one mask that all callers
 * share, so a point must be lifted back under the same mask that flattened it.
 */
#include "game/foundation/geometry/plane_vectors.h"

#include "engine/core/log.h"

namespace Orv::VectorHelp2D3D {
namespace {

Vec3 axes{1, 0, 1};

}  // namespace

Vec3 UseAxes() {
    return axes;
}

void SetUseAxes(Vec3 mask) {
    if ((mask.x > 0) + (mask.y > 0) + (mask.z > 0) != 2) return Log::Error("Некорректное количество используемых осей");
    axes = mask;
}

Vec2 From3DTo2D(Vec3 v) {
    if (axes.x == 0) return {v.y, v.z};
    if (axes.y == 0) return {v.x, v.z};
    return axes.z == 0 ? Vec2(v.x, v.y) : Vec2(0);
}

Vec3 From2DTo3D(Vec2 point, float value) {
    if (axes.x == 0) return {value, point.x, point.y};
    if (axes.y == 0) return {point.x, value, point.y};
    return axes.z == 0 ? Vec3(point, value) : Vec3(0);
}

Vec3 ToZero(Vec3 v) {
    // Clears the components whose mask is 0 and keeps the others.
    return glm::mix(v, Vec3(0), glm::equal(axes, Vec3(0)));
}

}  // namespace Orv::VectorHelp2D3D
