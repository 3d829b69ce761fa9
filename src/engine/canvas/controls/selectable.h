#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/scene/component.h"

namespace Engine {

class Focus;
class RectTransform;

/// A control that can hold the focus. Its optional `highlight` object shows while it is focused, or hovered while no control
/// has the focus, so that one ring at most is lit.
class Selectable : public Component, public IPointerHandler, public IFocusHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& Rect() const;
    bool IsInteractable() const { return m_isInteractable; }
    void SetIsInteractable(bool isInteractable);
    /// Whether keys and gamepad can move the focus here.
    bool IsNavigable() const { return m_isInteractable && m_isNavigable; }
    void SetIsNavigable(bool isNavigable) { m_isNavigable = isNavigable; }
    void SetHighlight(SceneObject& highlight);
    bool IsFocused() const;
    void Select();
    void Deselect();

    /// Answers whether the control used the direction itself.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }
    void OnPointerEnter(const PointerState& event) override;
    void OnPointerExit(const PointerState& event) override;
    void OnFocused() override;
    void OnUnfocused() override;
    /// Lights or darkens the highlight, after the focus has come or gone anywhere.
    void ShowHighlight();

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    /// The focus of this control's canvas.
    Focus& CanvasFocus() const;

    Handle<SceneObject> m_highlight;
    bool m_isInteractable = true;
    bool m_isNavigable = true;
    bool m_isHovered = false;
};

}  // namespace Engine
