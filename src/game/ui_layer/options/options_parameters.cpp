/*
 * Names the asset fields that hold the default settings of a device and finds the default of one
 * setting among them.
 */
#include "game/ui_layer/options/options_parameters.h"

#include "engine/assets/fields.h"

namespace Orv {

void OptionsParameter::Describe(Fields& fields) {
    // The one required field, because Get finds an entry by nothing else.
    fields.Required("name", name);
    fields.Optional("boolValue", boolValue);
    fields.Optional("floatValue", floatValue);
    fields.Optional("intValue", intValue);
    fields.Optional("sliderMinValue", sliderMinValue);
}

void OptionsParameters::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("isMobile", isMobile);
    fields.Optional("parameters", parameters);
}

OptionsParameter OptionsParameters::Get(GameSettingsParameter paramName) const {
    // With two entries of the same name the first one wins.
    const auto listed = std::ranges::find(parameters, paramName, &OptionsParameter::name);
    // The zeros are written out because the members start at 0.5 and 1, which an unlisted setting
    // must not report.
    return listed != parameters.end() ? *listed : OptionsParameter{.name = paramName, .floatValue = 0, .intValue = 0};
}

}  // namespace Orv
