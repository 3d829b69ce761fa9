#pragma once

#include "game/ui_framework/core/kel_controller.h"

namespace Orv {

/// Shows what a player wrote as it is: neither as markup nor as a text key.
void ShowLiteral(const KelController& controller, const std::string& widgetName, std::string text);

/// Shows a VIP's gold badge, the widget "VipBadge" that the name's template puts in the name widget, just after the name.
void ShowVipBadge(const KelController& controller, const std::string& nameWidget, bool isVip);

}  // namespace Orv
