#pragma once

#include "engine/core/object.h"

namespace Orv {

/// Marks the flat shadow that stands in for a model's real one.
class IShadowPlane : public virtual Engine::Object {};

}  // namespace Orv
