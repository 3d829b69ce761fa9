#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

/// The mouse with its left button, or one finger. Positions are pixels from the screen's lower left corner.
struct PointerState {
    static constexpr int kMouse = -1;

    int pointer = kMouse;      ///< Or the id of a touch.
    Vec2 position{0, 0};       ///< Pixels from the bottom left corner, y up.
    Vec2 pressPosition{0, 0};  ///< Pixels from the bottom left corner, y up.
    Vec2 delta{0, 0};          ///< Since the frame before.
};

/// A component that hears the pointer over the hit targets at and below its object. Entering and leaving reach every such
/// ancestor; a press goes only to the nearest object that has a handler.
class IPointerHandler : public virtual Object {
public:
    virtual void OnPointerEnter(const PointerState&) {}
    virtual void OnPointerExit(const PointerState&) {}
    virtual void OnPointerDown(const PointerState&) {}
    virtual void OnPointerUp(const PointerState&) {}
    /// After OnPointerUp, when the pointer is still over the object and no ancestor took the press for a drag.
    virtual void OnPointerClick(const PointerState&) {}
};

/// A component that hears a press moving. The nearest one at or above the pressed target has the drag.
class IDragHandler : public virtual Object {
public:
    virtual void OnBeginDrag(const PointerState&) {}
    virtual void OnDrag(const PointerState& event) = 0;
    virtual void OnEndDrag(const PointerState&) {}
};

/// A component that hears the mouse wheel; positive notches turn away from the player.
class IWheelHandler : public virtual Object {
public:
    virtual void OnWheel(float notches) = 0;
};

/// A component that hears its object gain and lose the focus.
class IFocusHandler : public virtual Object {
public:
    virtual void OnFocused() {}
    virtual void OnUnfocused() {}
    /// The confirming key or button, while focused.
    virtual void OnSubmit() {}
};

}  // namespace Engine
