#pragma once

#include <map>
#include <vector>

#include "engine/canvas/events/handlers.h"
#include "engine/core/handle.h"

namespace Engine {

class Focus;
class SceneObject;

/// Turns what pointers do over hit targets into calls of the handlers at and above those targets.
class PointerRouter {
public:
    explicit PointerRouter(Focus& focus) : m_focus(focus) {}

    /// Tells where a pointer is now and what lies under it, which may be nothing.
    void Move(int pointer, Vec2 position, SceneObject* target);
    void Press(int pointer);
    void Release(int pointer);
    void Wheel(int pointer, float notches);
    /// The pointer is gone: a press ends without a click.
    void Remove(int pointer);

    /// Whether it is over a hit target, or holds one.
    bool IsEngaged(int pointer) const;

private:
    /// What one pointer is over and holds.
    struct Pointer {
        PointerState event;
        std::vector<Handle<SceneObject>> hovered;  ///< The target, then its ancestors.
        Handle<SceneObject> pressed;
        Handle<SceneObject> draggable;
        bool isDragging = false;

        SceneObject* Target() const { return hovered.empty() ? nullptr : hovered.front().Get(); }
    };

    static void Hover(Pointer& pointer, SceneObject* target);
    static void Drag(Pointer& pointer);

    Focus& m_focus;
    std::map<int, Pointer> m_pointers;
};

}  // namespace Engine
