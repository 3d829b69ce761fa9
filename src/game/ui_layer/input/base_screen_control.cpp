/*
 * Keeps two flags, enabled and active, and reports their combined result through
 * `StateChangedAction`. Switching the component on runs `Init` the first time and then enables the
 * control; switching it off disables it. The active flag outlasts both.
 */
#include "game/ui_layer/input/base_screen_control.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Tamric::ScreenControls {

void BaseScreenControl::Describe(Engine::Fields& fields) {
    fields.Optional("areaExtendQualifier", areaExtendQualifier);
    fields.Optional("colorNormalState", colorNormalState);
    fields.Optional("colorDisabledState", colorDisabledState);
    fields.Optional("isDebugEnabled", m_isDebugEnabled);
}

void BaseScreenControl::OnSwitchedOn() {
    if (!m_isInitialized) Init();
    Enabled();
}

void BaseScreenControl::Init() {
    Log("Init");
    m_isInitialized = true;
}

void BaseScreenControl::SetIsEnabled(bool isEnabled) {
    // The flag is stored before `OnStateChanged` reads it, and a repeated value emits nothing.
    // Enabling an inactive control still emits, with false.
    if (std::exchange(m_isControlEnabled, isEnabled) != isEnabled) OnStateChanged();
}

void BaseScreenControl::SetIsActive(bool isActive) {
    // While the control is disabled the change is only stored; the next enabling reports it.
    if (std::exchange(m_isActive, isActive) != isActive && m_isControlEnabled) OnStateChanged();
}

void BaseScreenControl::Activate() {
    Log("Activate");
    SetIsActive(true);
}

void BaseScreenControl::Deactivate() {
    Log("Deactivate");
    SetIsActive(false);
}

void BaseScreenControl::Enabled() {
    Log("Enabled");
    SetIsEnabled(true);
}

void BaseScreenControl::Disabled() {
    Log("Disabled");
    SetIsEnabled(false);
}

void BaseScreenControl::OnStateChanged() {
    Log(fmt::format("On state changed: enabled={}, active={}", m_isControlEnabled, IsActive()));
    StateChangedAction.Emit(*this, IsActive());
}

void BaseScreenControl::Log(std::string_view message) const {
    if (m_isDebugEnabled) Engine::Log::Info("{}: {}", Owner().Name(), message);
}

}  // namespace Tamric::ScreenControls
