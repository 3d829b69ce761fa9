#pragma once

#include "game/contracts/ui_layer/game_settings.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The player's settings. It announces each change with `SettingsChanged` [GameSettingsParameter].
class IOptions : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv
