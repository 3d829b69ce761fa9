#pragma once

#include "game/ui_layer/settings/panel_settings.h"

namespace Orv {

/// The preset and its single values. In battle they are only shown.
class PanelSettingsGraphics final : public PanelSettings {
public:
    void PickerClick(GameSettingsParameter type, int pickerValue) override;

private:
    void Init() override;
    void FillData(bool first) override;
};

}  // namespace Orv
