#pragma once

#include <array>

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"

namespace Engine {

class Scrollbar;
class Selectable;

/// Moves `content` within its parent, the viewport, by drag, wheel and scrollbars, and keeps the focused control in sight.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    /// The normalized position, at the end of a frame in which it changed.
    Signal<Vec2> valueChanged;

    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *m_content; }
    RectTransform& Viewport() const { return *m_content->ParentRect(); }
    Scrollbar* Bar(int axis) const { return m_bars[axis].Get(); }
    void SetScrolls(int axis, bool scrolls) { m_scrolls[axis] = scrolls; }

    /// 0 is the left or the bottom, 1 the right or the top. Setting it lays the content out first.
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(kHorizontal); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(kVertical); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(kHorizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kVertical, position); }
    /// Scrolls just far enough to show a rectangle of the content.
    void Reveal(const RectTransform& target);
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_isDragging; }

    void OnBeginDrag(const PointerState& event) override;
    void OnDrag(const PointerState& event) override;
    void OnEndDrag(const PointerState& event) override;
    void OnWheel(float notches) override;

private:
    void OnCreated() override;
    void OnSwitchedOff() override;
    void OnLateFrame() override;

    /// How far the content is larger than the viewport, and how much of that lies left of or below it.
    float Overflow(int axis) const;
    float Hidden(int axis) const;
    void SetHidden(int axis, float hidden);
    void Shift(Vec2 distance);
    void FollowFocus();
    void Report();

    Handle<RectTransform> m_content;
    Handle<Selectable> m_lastFocused;
    std::array<Handle<Scrollbar>, 2> m_bars;
    std::array<Subscription, 2> m_barChanges;
    std::array<bool, 2> m_scrolls{false, true};
    Vec2 m_velocity{0, 0};  ///< Units a second.
    Vec2 m_dragged{0, 0};   ///< Units in this frame.
    Vec2 m_reported{0, 1};
    bool m_isDragging = false;
    bool m_isReporting = false;
};

}  // namespace Engine
