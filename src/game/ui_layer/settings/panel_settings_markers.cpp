/*
 * Keeps the marker preview in step with the options; the preview is optional, and without it the
 * tab works as a plain list.
 */
#include "game/ui_layer/settings/panel_settings_markers.h"

#include "engine/assets/fields.h"

namespace Orv {

void PanelSettingsMarkers::Describe(Fields& fields) {
    PanelSettings::Describe(fields);
    fields.Optional("indicators", m_indicators);
}

void PanelSettingsMarkers::OnSetup(const KelParams& param) {
    PanelSettings::OnSetup(param);
    if (m_indicators) m_indicators->Init();
}

void PanelSettingsMarkers::FillData(bool first) {
    if (m_indicators) m_indicators->ApplyOptions(*m_shownOptions);
    if (first) PanelSettings::FillData(first);
}

void PanelSettingsMarkers::Toggle(GameSettingsParameter type, bool selected) {
    PanelSettings::Toggle(type, selected);
    // Runs after the change has been raised, because the preview reads the options anew.
    FillData(false);
}

}  // namespace Orv
