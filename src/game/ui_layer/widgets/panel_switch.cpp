/*
 * Keeps one of several keyed panels current and switches scene objects off and on to match.
 * m_panels holds every panel, while m_shown lists those not hidden, and m_current is a position in
 * m_shown. A switch leaves the old panel, moves m_current and enters the new one, in that order.
 * Panels can also hide the advanced panel of other switches.
 */
#include "game/ui_layer/widgets/panel_switch.h"

#include "engine/assets/fields.h"

namespace Orv {

void PanelSwitch::PanelOpts::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Optional("plainLabel", plainLabel);
    fields.Optional("localeLabelKey", localeLabelKey);
    fields.Optional("secondLabel", secondLabel);
    fields.Optional("hideOnOpen", hideOnOpen);
    fields.Optional("hideAdvancedPanelsOnOpen", hideAdvancedPanelsOnOpen);
    fields.Optional("isHided", isHided);
}

void PanelSwitch::Describe(Fields& fields) {
    fields.Required("panels", m_panels);
    fields.Optional("advancedPanel", m_advancedPanel);
    int initialIndex = 0;
    fields.Optional("initialPanelIndex", initialIndex);
    for (int i = 0; i < std::ssize(m_panels); ++i) {
        if (m_panels[i].isHided) continue;
        // The initial index counts all panels, m_current only the shown ones: with the second of
        // three hidden, initial index 2 becomes position 1.
        if (i == initialIndex) m_current = static_cast<int>(m_shown.size());
        // Points into m_panels, whose entries must therefore stay where they are.
        m_shown.push_back(&m_panels[i]);
    }
}

const PanelSwitch::PanelOpts* PanelSwitch::CurrentPanel() const {
    return m_shown.empty() ? nullptr : m_shown[m_current];
}

PanelSwitch::PanelOpts* PanelSwitch::Find(const std::string& key) {
    const auto panel = std::ranges::find(m_panels, key, &PanelOpts::key);
    return panel != m_panels.end() ? &*panel : nullptr;
}

void PanelSwitch::SetLabelForKey(const std::string& key, std::string label) {
    if (PanelOpts* panel = Find(key)) panel->plainLabel = std::move(label);
}

void PanelSwitch::SetSecondLabelForKey(const std::string& key, std::string label) {
    if (PanelOpts* panel = Find(key)) panel->secondLabel = std::move(label);
}

void PanelSwitch::Hide(const std::string& key) {
    PanelOpts* panel = Find(key);
    // An unknown key or a panel already hidden changes nothing.
    if (!panel || std::exchange(panel->isHided, true)) return;
    const bool wasCurrent = panel == CurrentPanel();
    // Has to run before the erase, while CurrentPanel still gives the panel being left.
    if (wasCurrent) LeavePanel();
    // The current panel stays current when one before it goes.
    if (std::ranges::find(m_shown, panel) < m_shown.begin() + m_current) --m_current;
    std::erase(m_shown, panel);
    // Hiding the current panel lets the next one take its position, or the one before if it was
    // last: at position 2 of three, min(2, 1) = 1. An empty list gives 0, and no panel is entered.
    m_current = std::max(std::min(m_current, static_cast<int>(m_shown.size()) - 1), 0);
    if (wasCurrent && CurrentPanel()) EnterPanel();
}

void PanelSwitch::SwitchTo(const std::string& key) {
    // A key that is unknown or hidden gives the position past the end, which GoTo refuses.
    GoTo(static_cast<int>(std::ranges::find(m_shown, key, &PanelOpts::key) - m_shown.begin()));
}

void PanelSwitch::GoTo(int position) {
    // Also refuses everything when no panel is shown, so CurrentPanel is not null in the two calls
    // around the move. Going to the current position leaves and enters it again, and emits again.
    if (position < 0 || position >= std::ssize(m_shown)) return;
    LeavePanel();
    m_current = position;
    EnterPanel();
}

void PanelSwitch::LeavePanel() {
    for (const auto& object : CurrentPanel()->hideOnOpen) {
        // The advanced panel stays off while another switch holds it hidden.
        if (!m_isAdvancedPanelHidden || object != m_advancedPanel) object->SetActive(true);
    }
    for (const auto& other : CurrentPanel()->hideAdvancedPanelsOnOpen) other->SetAdvancedPanelHidden(false);
}

void PanelSwitch::EnterPanel() {
    // Runs after LeavePanel, so an object that both panels hide ends up off.
    for (const auto& object : CurrentPanel()->hideOnOpen) object->SetActive(false);
    for (const auto& other : CurrentPanel()->hideAdvancedPanelsOnOpen) other->SetAdvancedPanelHidden(true);
    // Emitted last, when the objects already match the new panel.
    OnPanelChanged.Emit(m_current, CurrentPanel()->key);
}

void PanelSwitch::SetAdvancedPanelHidden(bool isHidden) {
    m_isAdvancedPanelHidden = isHidden;
    // Called from other switches, so this one may have no current panel. Releasing the hold does
    // not show the advanced panel if the current panel hides it too.
    const bool isHiddenByOwnPanel = CurrentPanel() && std::ranges::count(CurrentPanel()->hideOnOpen, m_advancedPanel) > 0;
    if (m_advancedPanel) m_advancedPanel->SetActive(!isHidden && !isHiddenByOwnPanel);
}

}  // namespace Orv
