#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/decimal.h"
#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/core/value.h"

/// The game, which sees the engine's names.
namespace Orv {
using namespace Engine;
}  // namespace Orv
