#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Engine {

class Selectable;

/// The one control that keys and gamepad act on, and the way from it to its neighbours.
class Focus {
public:
    Selectable* Current() const { return m_current.Get(); }
    /// Whether the focus has gone to another control, or to none, in this frame.
    bool HasMovedThisFrame() const;
    /// Null, or a control that is not interactable, leaves nothing focused.
    void Set(Selectable* control);
    /// Offers a direction to the focused control, and failing that goes to the nearest control that way.
    void Move(Vec2 direction);
    /// Goes from the focused control to the next in reading order, or the one before, round at the ends.
    void Step(bool isBackwards);
    void Submit();

    void Register(Selectable& control);
    void Unregister(Selectable& control);

private:
    Selectable* Neighbour(const Selectable& from, Vec2 direction) const;
    /// A hovered control is lit only while nothing has the focus, so each control looks again once that has changed.
    void ShowHighlights() const;

    Handle<Selectable> m_current;
    std::vector<Handle<Selectable>> m_controls;
    std::int64_t m_movedInFrame = -1;
};

}  // namespace Engine
