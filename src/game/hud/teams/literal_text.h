#pragma once

#include "game/ui_framework/core/kel_controller.h"

namespace Orv {

/// Shows what a player wrote as it is: neither as markup nor as a text key.
void ShowLiteral(const KelController& controller, const std::string& widgetName, std::string text);

}  // namespace Orv
