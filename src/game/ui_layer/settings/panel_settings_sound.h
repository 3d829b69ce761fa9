/*
 * Sets every slider to the stored volume of its line's setting, on the first fill and on each
 * later one.
 */
#pragma once

#include "game/contracts/ui_layer/i_options.h"
#include "game/ui_layer/settings/panel_settings.h"

namespace Orv {

/// A slider for each volume.
class PanelSettingsSound final : public PanelSettings {
private:
    void FillData(bool) override {
        for (const auto& line : Lines()) line->Item().Setup({m_shownOptions->GetSoundVolume(line->Type())});
    }
};

}  // namespace Orv
