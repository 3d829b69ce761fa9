#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/setting.h"

namespace Orv {

/// One attribute as the information windows draw it: a bar, and the change that an upgrade or item would bring.
struct UIParameter {
    Setting parameterName = Setting::HP;
    Clamper value;
    float deltaValue = 0;      ///< In the attribute's own unit.
    float deltaPercent = 0;    ///< Percent; 0 when the change is shown as a value.
    float origDeltaValue = 0;  ///< The change before it was adjusted for display, in the attribute's own unit.
};

using IUIParameter = UIParameter;

}  // namespace Orv
