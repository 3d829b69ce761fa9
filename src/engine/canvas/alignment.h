#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

class Fields;

/// Reads a side or corner ("top-left", "top", "center", "bottom-right", ...) as fractions of a rectangle, y up.
Vec2 ReadAlignment(Fields& fields, std::string_view name, Vec2 fallback);

}  // namespace Engine
