#pragma once

#include "game/contracts/hud/i_marker_preview.h"
#include "game/ui_layer/settings/panel_settings.h"

namespace Orv {

/// Shows a unit's marker as the player's settings make it.
class PanelSettingsMarkers final : public PanelSettings {
public:
    void Describe(Fields& fields) override;
    void Toggle(GameSettingsParameter type, bool selected) override;

private:
    void OnSetup(const KelParams& param) override;
    void FillData(bool first) override;

    Handle<IMarkerPreview> m_indicators;
};

}  // namespace Orv
