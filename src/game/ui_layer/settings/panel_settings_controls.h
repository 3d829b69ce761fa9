#pragma once

#include "game/ui_layer/settings/panel_settings.h"

namespace Orv {

/// The sensitivities and the switches, and where its template has them the buttons of the simple and the full mode.
class PanelSettingsControls final : public PanelSettings {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    std::array<Handle<KelController>, 2> m_modes;  ///< The simple one first.
};

}  // namespace Orv
