#include "game/ui_layer/widgets/bk_input.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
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
    m_field->SetIsInteractable(!BKGUEManager::IsGamepad());
}

void BKInput::ActivateInput() {
    KelDebug::Log(KelDebug::Source::Temp, View(), "ActivateInput");
    if (std::exchange(m_isInputActive, true)) return;
    m_field->SetIsInteractable(true);
    m_field->Select();
}

void BKInput::DeactivateInput() {
    if (!std::exchange(m_isInputActive, false)) return;
    m_field->SetIsInteractable(false);
    JoyFocus();
}

}  // namespace Orv
