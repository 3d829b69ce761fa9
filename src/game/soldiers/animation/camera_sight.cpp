/*
 * Puts a box around the point and asks whether the view sees it and whether its distance is
 * strictly below the limit.
 */
#include "game/soldiers/animation/camera_sight.h"

#include "engine/render/camera.h"
#include "game/contracts/soldiers/i_main_camera.h"

namespace Orv {

bool IsInSight(const IMainCamera* camera, Vec3 center, float reach, float farthest) {
    if (!camera) return true;
    const Viewpoint view = camera->Camera().View();
    const Bounds around{center, Vec3(reach)};
    return view.Sees(around) && view.DistanceTo(around) < farthest;
}

}  // namespace Orv
