#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// A battle's ammunition window, which an owned unit drops from its subscribers when a map has loaded.
class IBattleAmmunitionWindow : public virtual ISubscriber {};

}  // namespace Orv
