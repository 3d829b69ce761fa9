#include "engine/canvas/controls/selectable.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace Engine {

void Selectable::Describe(Fields& fields) {
    fields.Optional("highlight", m_highlight);
    fields.Optional("interactable", m_isInteractable);
    fields.Optional("navigable", m_isNavigable);
}

RectTransform& Selectable::Rect() const {
    return RectTransform::Of(Owner());
}

void Selectable::SetIsInteractable(bool isInteractable) {
    m_isInteractable = isInteractable;
    if (!isInteractable) Deselect();
    ShowHighlight();
}

void Selectable::SetHighlight(SceneObject& highlight) {
    m_highlight = highlight;
    ShowHighlight();
}

bool Selectable::IsFocused() const {
    return GetWorld().Get<CanvasSystem>().Focus().Current() == this;
}

void Selectable::Select() {
    if (IsSwitchedOn()) GetWorld().Get<CanvasSystem>().Focus().Set(this);
}

void Selectable::Deselect() {
    if (IsFocused()) GetWorld().Get<CanvasSystem>().Focus().Set(nullptr);
}

void Selectable::OnPointerEnter(const PointerState&) {
    m_isHovered = true;
    ShowHighlight();
}

void Selectable::OnPointerExit(const PointerState&) {
    m_isHovered = false;
    ShowHighlight();
}

void Selectable::OnFocused() {
    ShowHighlight();
}

void Selectable::OnUnfocused() {
    ShowHighlight();
}

void Selectable::OnSwitchedOn() {
    GetWorld().Get<CanvasSystem>().Focus().Register(*this);
    ShowHighlight();
}

void Selectable::OnSwitchedOff() {
    m_isHovered = false;
    GetWorld().Get<CanvasSystem>().Focus().Unregister(*this);
}

void Selectable::ShowHighlight() {
    if (!m_highlight) return;
    const Selectable* focused = GetWorld().Get<CanvasSystem>().Focus().Current();
    m_highlight->SetActive(m_isInteractable && (focused == this || (m_isHovered && !focused)));
}

}  // namespace Engine
