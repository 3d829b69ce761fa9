#pragma once

#include "game/contracts/ui_layer/game_settings.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// The default of one setting.
struct OptionsParameter {
    GameSettingsParameter name = GameSettingsParameter::None;
    bool boolValue = false;
    float floatValue = 0.5f;  ///< In the setting's own unit.
    int intValue = 1;
    int sliderMinValue = 0;

    void Describe(Fields& fields);
};

/// The defaults for one kind of device.
struct OptionsParameters {
    std::string name = "new_defaults";
    bool isMobile = false;
    std::vector<OptionsParameter> parameters;

    void Describe(Fields& fields);
    /// All zero and off for a setting that is not listed.
    OptionsParameter Get(GameSettingsParameter paramName) const;
};

}  // namespace Orv
