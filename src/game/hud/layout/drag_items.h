#pragma once

#include "game/hud/layout/ui_drag_item.h"

namespace Orv {

/// The button that switches between the kinds of grenade. It may be tiny, and is hidden until the player shows it.
class DragItemGrenadeToggle final : public UIDragItem {
public:
    void LoadDefaults() override;

private:
    float SmallestSide() const override { return 0; }
};

/// The battle log, whose lines gather at the side of the screen that it is tied to.
class DragItemLogPanel final : public UIDragItem {
    void RecalculateMinMax() override;
};

/// The minimap, whose buttons stay on the side that faces the middle of the screen.
class DragItemMinimap final : public UIDragItem {
public:
    void Describe(Fields& fields) override;

private:
    void RecalculateMinMax() override;

    std::vector<Handle<RectTransform>> m_autoAnchored;
};

/// An element with a view, which springs into its place.
class KelDragItem final : public UIDragItem {
    void OnFirstFrame() override;
};

}  // namespace Orv
