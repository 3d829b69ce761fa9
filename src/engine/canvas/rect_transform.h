#pragma once

#include <array>
#include <optional>
#include <tuple>

#include "engine/canvas/affine.h"
#include "engine/canvas/layout/layout_inputs.h"
#include "engine/scene/component.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ClipRect;
class ContentFit;
class Graphic;
class IMaterialModifier;
class Json;
class IMeshEffect;
class LayoutGroup;

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// Distances inward from the four edges. In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;    ///< Canvas units.
    float top = 0;     ///< Canvas units.
    float right = 0;   ///< Canvas units.
    float bottom = 0;  ///< Canvas units.

    static std::optional<Insets> FromJson(const Json& json);
    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An object's rectangle within its parent's, y up. Scale and rotation are the object's own and act about the pivot.
/// In data it is "Rect"; an object on a canvas that has none fills its parent. docs/screens.md lists the fields.
class RectTransform final : public Component {
public:
    /// The components that shape how an object shows on a canvas.
    struct Parts {
        Handle<Canvas> canvas;
        Handle<CanvasGroup> group;
        Handle<ClipRect> clip;
        Handle<Graphic> graphic;
        Handle<LayoutGroup> layout;
        Handle<ContentFit> fit;
        Handle<IMeshEffect> meshEffect;
        Handle<IMaterialModifier> materialModifier;
    };

    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object);
    static RectTransform* Find(const SceneObject& object);

    void Describe(Fields& fields) override;

    /// Fractions of the parent's rectangle. Changing anchors or pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    void SetAnchorMin(Vec2 anchor) { Change(m_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(m_anchorMax, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { Change(m_pivot, pivot); }
    bool IsStretched(int axis) const { return m_anchorMin[axis] != m_anchorMax[axis]; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_position; }
    /// No layout reads it, so a laid-out object can be moved each frame without laying out again.
    void SetAnchoredPosition(Vec2 position) { m_position = position; }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(m_sizeDelta, delta); }
    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return m_position - m_sizeDelta * m_pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return m_position + m_sizeDelta * (1.0f - m_pivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot's place.
    void SetSize(int axis, float size);
    void SetSize(Vec2 size);
    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// The pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The pivot in pixels from the screen's lower left corner.
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 pixels);
    Rect ScreenRect() const { return ToScreen().Enclose(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 pixels) const { return ToScreen().InversePoint(pixels); }
    Affine ToScreen() const;

    RectTransform* ParentRect() const;
    /// Runs the layouts and fits of this object and all below it, so that their sizes can be read at once.
    void ForceLayout();

    /// Whether the parent's layout leaves it alone.
    bool IsFree() const { return m_isFree; }
    void SetIsFree(bool isFree) { Change(m_isFree, isFree); }
    /// Its share of the room left over in a row or column.
    float Grow(int axis) const { return IsStretched(axis) ? std::max(m_grow, 1.0f) : m_grow; }
    /// Takes a place in a layout, counted from the parent's left or top edge. Nothing happens when it was given the same place
    /// last time, so that a laid-out object can be animated.
    void TakeSlot(int axis, float start, float size);
    /// Likewise, fills the parent on one axis but for its padding.
    void TakeSpan(int axis, const Insets& padding);
    /// Brings the anchors of an axis together without moving the rectangle.
    void Pin(int axis);
    void SetGrow(float share) { Change(m_grow, share); }

    const Parts& GetParts();
    /// Whether a layout pass may read this rectangle: it lays out or fits, is placed by a layout, or holds one that does.
    /// Only then do its changes make the canvas lay out again.
    bool FeedsLayout() const { return m_feedsLayout; }
    /// Marks it and all above it as read by a layout pass; they stay so.
    void MarkFeedsLayout();
    /// The rectangle and its space, given the parent's rectangle; for walks that go down the tree.
    Rect LocalRectIn(const Rect& parent) const;
    Affine ToParent(const Rect& parent) const;

private:
    Rect ParentLocalRect() const;
    Affine ParentToScreen() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void PlaceAxis(int axis, float side, std::optional<float> size, const Insets& margin);
    /// What a layout reads of this rectangle, to tell whether an edit changed any of it.
    auto Inputs() const { return std::make_tuple(m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, m_grow, m_isFree); }
    /// Runs `edit`, and counts a layout input changed if it changed what a layout reads of a rectangle that one reads.
    template <class Edit>
    void Changing(Edit&& edit) {
        if (!m_feedsLayout) return edit();
        const auto before = Inputs();
        edit();
        if (Inputs() != before) LayoutInputs::Touch();
    }
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        if (m_feedsLayout) LayoutInputs::Touch();
    }

    Vec2 m_anchorMin{0, 0};
    Vec2 m_anchorMax{1, 1};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_position{0, 0};   ///< Canvas units.
    Vec2 m_sizeDelta{0, 0};  ///< Canvas units.
    float m_grow = 0;        ///< The share of a line layout's spare length that it takes; 0 keeps its own size.
    bool m_isFree = false;
    bool m_feedsLayout = false;
    std::array<std::optional<Vec2>, 2> m_slots;
    Parts m_parts;
    Handle<Component> m_newestComponent;  ///< When the parts were last looked for.
};

}  // namespace Engine
