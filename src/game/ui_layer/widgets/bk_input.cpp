#include "game/ui_layer/widgets/bk_input.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {

void BKInput::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("input", m_field);
}

void BKInput::OnSetup(const KelParams& param) {
    m_field->SetContent(param.String());
}

void BKInput::Init() {
    // The focus may have come first and entered the field.
    if (!m_isInputActive) m_field->SetIsInteractable(TakesPointer());
    // Leaving the field by Tab or a click ends its input as the gamepad's back button does.
    m_field->editEnded.Subscribe(*this, [this](const std::string&) {
        if (!std::exchange(m_isInputActive, false)) return;
        if (!TakesPointer()) m_field->SetIsInteractable(false);
    });
    EnableEvents();
}

void BKInput::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::InputTypeChanged && TakesPointer()) m_field->SetIsInteractable(true);
}

bool BKInput::TakesPointer() const {
    // Keys that move the focus leave the mouse at hand, and a click in a field puts the caret there at once.
    return !m_pages->IsGamepad() || (m_input && m_input->NavigatesByKeys());
}

void BKInput::ActivateInput() {
    KelDebug::Log(KelDebug::Source::Temp, View(), "ActivateInput");
    if (std::exchange(m_isInputActive, true)) return;
    m_field->SetIsInteractable(true);
    m_field->Select();
}

void BKInput::Focus() {
    m_pages->IsGamepad() ? ActivateInput() : m_field->Select();
}

void BKInput::DeactivateInput() {
    if (!std::exchange(m_isInputActive, false)) return;
    m_field->SetIsInteractable(false);
    JoyFocus();
}

}  // namespace Orv
