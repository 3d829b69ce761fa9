#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Cuts everything below its object off at the object's rectangle, for drawing and for the pointer.
class ClipRect final : public Component {};

}  // namespace Engine
