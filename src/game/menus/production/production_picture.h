#pragma once

#include "game/contracts/economy/production.h"
#include "game/ui_framework/core/kel_view.h"

namespace Orv {

class IScreenTools;

/// Puts a production's picture in a widget at its own size, a little smaller when it is large, and green for a buff.
void ShowProductionPicture(const IScreenTools& tools, KelView& view, const std::string& widget, const Value& icon,
                           GlobalMapTypeProduct type);

}  // namespace Orv
