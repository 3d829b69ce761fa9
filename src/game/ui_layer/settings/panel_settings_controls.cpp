/*
 * Marks the button of the stored control mode to be clicked once the tab is open, and sends a
 * selection of either mode button out as a settings change. When the tab's own opening animation
 * ends, it may also lock the line for CompactConsumables.
 */
#include "game/ui_layer/settings/panel_settings_controls.h"

#include "engine/assets/fields.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

using Name = GameSettingsParameter;

constexpr int kSimpleModeButton = 21;
constexpr int kFullModeButton = 22;

}  // namespace

void PanelSettingsControls::Describe(Fields& fields) {
    PanelSettings::Describe(fields);
    fields.Optional("modes", m_modes);
}

void PanelSettingsControls::Init() {
    // A stored 1 picks entry 0 and any other value picks entry 1. The handles are optional, so a
    // template without these buttons skips the click.
    const auto& mode = m_modes[m_options->GetParameter(Name::ControlsSimpleMode) == 1 ? 0 : 1];
    if (mode) mode->View().clickAfterOpen = true;
}

void PanelSettingsControls::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    // Deselections are dropped, so that switching from one button to the other raises one change,
    // not two.
    if (!selected || e.Item() != KelItem::Button || (e.Index() != kSimpleModeButton && e.Index() != kFullModeButton)) return;
    const SettingChange change{
        .tab = SettingsTabs::Controls, .setting = Name::ControlsSimpleMode, .value = e.Index() == kSimpleModeButton};
    m_pages->Event(KelEvent::SettingsChanged, KelParams(change.ToParameters().Values()));
}

void PanelSettingsControls::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    if (&controller != this || e != KelAnimationEvent::Open || !m_options->AlterMobileControl()) return;
    // A tab that has no AlterMobileControl line leaves the CompactConsumables line as it is.
    if (std::ranges::none_of(Lines(), [](const auto& line) { return line->Type() == Name::AlterMobileControl; })) return;
    // The alternative controls need the compact panel.
    for (const auto& line : Lines()) {
        if (line->Type() == Name::CompactConsumables) line->View().Disable();
    }
}

}  // namespace Orv
