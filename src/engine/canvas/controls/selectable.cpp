/*
 * Ties a control to its canvas's Focus and keeps its highlight in step with focus, hover and
 * interactability. Being switched on registers the control, and being switched off unregisters it.
 * Changes of these states end in ShowHighlight, which works out the highlight afresh from the
 * current state.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"

namespace Engine {

Focus& Selectable::CanvasFocus() const {
    return GetWorld().Get<CanvasSystem>().Focus();
}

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
    // Gives up the focus only if this control holds it. The highlight is refreshed separately,
    // because a control that is merely hovered has no focus to lose.
    if (!isInteractable) Deselect();
    ShowHighlight();
}

void Selectable::SetHighlight(SceneObject& highlight) {
    m_highlight = highlight;
    ShowHighlight();
}

bool Selectable::IsFocused() const {
    return CanvasFocus().Current() == this;
}

void Selectable::Select() {
    if (IsSwitchedOn()) CanvasFocus().Set(this);
}

void Selectable::Deselect() {
    if (IsFocused()) CanvasFocus().Set(nullptr);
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
    CanvasFocus().Register(*this);
    ShowHighlight();
}

void Selectable::OnSwitchedOff() {
    // Forgotten here, so that the highlight doesn't light up from an old hover when the control is
    // switched on again.
    m_isHovered = false;
    CanvasFocus().Unregister(*this);
}

void Selectable::ShowHighlight() {
    if (!m_highlight) return;
    const Selectable* focused = CanvasFocus().Current();
    m_highlight->SetActive(m_isInteractable && (focused == this || (m_isHovered && !focused)));
}

}  // namespace Engine
