#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine {

/// The pixels of a target, y up, where a direction points below the horizon whose up is `up`: where the plain sky can still
/// show once a dome hides every direction above that horizon. Nothing when no pixel does. `clipToDirection` takes a point of
/// the far plane in clip space to a direction, as the plain sky's shader does.
std::optional<Rect> BelowHorizon(const Mat4& clipToDirection, Vec3 up, Vec2 targetSize);

}  // namespace Engine
