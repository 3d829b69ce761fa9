#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class IMainCamera;

/// Whether the battle's camera could show what lies within `reach` metres of `center`: in its view, and nearer than `farthest`
/// metres. Without a camera everything counts as shown.
bool IsInSight(const IMainCamera* camera, Vec3 center, float reach, float farthest);

}  // namespace Orv
