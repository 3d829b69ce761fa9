#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The notices in the middle of the battle screen.
ENUM(TypeEventBattleCentralNotification, None, UnitDestroyed, BaseCaptureSuccess, BaseCaptureFail, Revenge);

}  // namespace Orv
