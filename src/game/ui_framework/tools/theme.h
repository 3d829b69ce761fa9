#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// A colour of the theme, by its name there: "accent", "ally". An unknown name throws.
Color ThemeColor(std::string_view name);

}  // namespace Orv
