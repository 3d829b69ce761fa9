/*
 * Appends the localized unit to a figure, or returns the figure unchanged where the unit's text is
 * missing or empty.
 */
#include "game/menus/entity_info/parameter_unit.h"

#include "game/ui_framework/core/kel_gui.h"

namespace Orv {

std::string WithParameterUnit(Setting parameter, const std::string& figure) {
    const auto unit = KelGUI::TryLocalize("UI_ParameterUnit_" + EnumName(parameter));
    return unit && !unit->empty() ? figure + " " + *unit : figure;
}

}  // namespace Orv
