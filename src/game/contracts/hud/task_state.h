#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// Whether a tutorial task message starts a step or announces its end.
ENUM(TaskState, Begin, End);

}  // namespace Orv
