/*
 * Keeps the mark's visibility in step with a boolean that clicks, the confirming key and code can
 * change.
 */
#include "engine/canvas/controls/check_box.h"

#include "engine/assets/fields.h"

namespace Engine {

void CheckBox::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("mark", m_mark);
    fields.Optional("on", m_isOn);
}

void CheckBox::OnCreated() {
    // Set directly, since SetIsOn would return early for an unchanged value.
    m_mark->SetActive(m_isOn);
}

void CheckBox::SetIsOn(bool isOn, bool notify) {
    // The new state is stored before listeners hear of it.
    if (std::exchange(m_isOn, isOn) == isOn) return;
    m_mark->SetActive(isOn);
    if (notify) valueChanged.Emit(isOn);
}

void CheckBox::OnSubmit() {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

}  // namespace Engine
