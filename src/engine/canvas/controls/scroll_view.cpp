/*
 * Scrolls by changing one quantity per axis, the length of content hidden below the viewport's low
 * edge, which SetHidden clamps and turns into an anchored position. Drags move the content at once
 * and are summed up in m_dragged, from which the late frame derives a speed. After the release, or
 * after a wheel notch, that speed glides and decays. The late frame then follows the focus and
 * finally reports to the bars and listeners, so they get the frame's settled position.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kFriction = 9;      ///< A glide covers its starting speed divided by this.
constexpr float kWheelStep = 120;   ///< Units a notch.
constexpr float kRestingSpeed = 4;  ///< Units a second.
constexpr float kSlack = 0.5f;      ///< Units by which content may be too large without scrolling.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", m_content);
    fields.Optional("horizontal", m_scrolls[kHorizontal]);
    fields.Optional("vertical", m_scrolls[kVertical]);
    fields.Optional("horizontalBar", m_bars[kHorizontal]);
    fields.Optional("verticalBar", m_bars[kVertical]);
}

void ScrollView::OnCreated() {
    for (int axis : {kHorizontal, kVertical}) {
        if (!m_bars[axis]) continue;
        m_barChanges[axis] = m_bars[axis]->valueChanged.Subscribe([this, axis](float value) {
            if (!m_isReporting) SetNormalizedPosition(axis, value);
        });
    }
}

void ScrollView::OnSwitchedOff() {
    m_isDragging = false;
    StopMovement();
}

float ScrollView::Overflow(int axis) const {
    const float overflow = m_content->Size()[axis] - Viewport().Size()[axis];
    return overflow > kSlack ? overflow : 0;
}

float ScrollView::Hidden(int axis) const {
    // A viewport starting at -50, with content at 0 whose rectangle starts at -150, hides 100
    // units.
    return Viewport().LocalRect().Min()[axis] - m_content->LocalPosition()[axis] - m_content->LocalRect().Min()[axis];
}

void ScrollView::SetHidden(int axis, float hidden) {
    // Content that fits rests where its pivot says.
    const float resting = (m_content->Size()[axis] - Viewport().Size()[axis]) * m_content->Pivot()[axis];
    const float overflow = Overflow(axis);
    Vec2 position = m_content->AnchoredPosition();
    // Moving content up the axis hides less of it: to go from 100 hidden to 60 it moves by +40.
    // Content of 60 in a view of 100 with pivot 0.5 rests at -20, a gap of 20 on either side.
    position[axis] += Hidden(axis) - (overflow > 0 ? Clamp(hidden, 0.0f, overflow) : resting);
    m_content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition(int axis) const {
    const float overflow = Overflow(axis);
    if (overflow == 0) return axis == kVertical ? 1 : 0;
    return Clamp01(Hidden(axis) / overflow);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    m_content->ForceLayout();
    // Otherwise a glide under way would carry the content off the position just set.
    m_velocity[axis] = 0;
    SetHidden(axis, position * Overflow(axis));
}

void ScrollView::Shift(Vec2 distance) {
    for (int axis : {kHorizontal, kVertical}) {
        if (m_scrolls[axis]) SetHidden(axis, Hidden(axis) - distance[axis]);
    }
}

void ScrollView::Reveal(const RectTransform& target) {
    const Rect view = Viewport().LocalRect();
    const Rect pixels = target.ScreenRect();
    // The shifts that align the low and the high edges. For a view of 0 to 100 and a target of 120
    // to 150 they are -120 and -50, and -50, the nearer to zero, is used.
    const Vec2 toLow = view.Min() - Viewport().ScreenToLocal(pixels.Min());
    const Vec2 toHigh = view.Max() - Viewport().ScreenToLocal(pixels.Max());
    // Any shift between the two shows all of a small target, and fills the view with a large one.
    if (std::isfinite(toHigh.x)) Shift(glm::clamp(Vec2(0), glm::min(toLow, toHigh), glm::max(toLow, toHigh)));
}

void ScrollView::OnBeginDrag(const PointerState&) {
    m_isDragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerState& event) {
    const Vec2 distance = Viewport().ScreenToLocal(event.position) - Viewport().ScreenToLocal(event.position - event.delta);
    if (!std::isfinite(distance.x)) return;
    m_dragged += distance;
    Shift(distance);
}

void ScrollView::OnEndDrag(const PointerState&) {
    m_isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    // Friction divides out over the glide, so one notch covers about 120 * 9 / 9 = 120 units.
    // Notches during a glide add up.
    m_velocity += (m_scrolls[kVertical] ? Vec2(0, -notches) : Vec2(notches, 0)) * kWheelStep * kFriction;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(m_dragged, {});
    if (m_isDragging && seconds > 0) {
        // Blending lets the speed fade while the pointer rests, so a release after a pause doesn't
        // throw the content.
        m_velocity = Lerp(m_velocity, dragged / seconds, kSpeedSmoothing);
    } else {
        const float kept = std::exp(-kFriction * seconds);
        // The exact distance of a decaying speed over this frame, whatever its length. Even a
        // shift of zero runs SetHidden, which brings content back into bounds after a change of
        // size.
        Shift(m_velocity * (1 - kept) / kFriction);
        m_velocity *= Length(m_velocity) > kRestingSpeed ? kept : 0;
    }
    FollowFocus();
    Report();
}

void ScrollView::FollowFocus() {
    Selectable* focused = GetWorld().Get<CanvasSystem>().Focus().Current();
    // Acts only when the focus changes, so that the user can scroll away from the focused control.
    if (std::exchange(m_lastFocused, focused).Get() == focused || !focused) return;
    if (focused->Owner().IsInside(m_content->Owner())) Reveal(focused->Rect());
}

void ScrollView::Report() {
    const Vec2 position(HorizontalNormalizedPosition(), VerticalNormalizedPosition());
    // Setting a bar's value can emit its valueChanged; without this flag that would return through
    // SetNormalizedPosition and stop the glide.
    m_isReporting = true;
    for (int axis : {kHorizontal, kVertical}) {
        if (!m_bars[axis]) continue;
        // Content of 400 in a view of 100 gives 1 - 300 / 400 = 0.25.
        m_bars[axis]->SetSize(1 - Overflow(axis) / std::max(m_content->Size()[axis], 1.0f));
        m_bars[axis]->SetValue(position[axis]);
    }
    m_isReporting = false;
    if (std::exchange(m_reported, position) != position) valueChanged.Emit(position);
}

}  // namespace Engine
