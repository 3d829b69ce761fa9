/*
 * Measures how far a touch or the held mouse has moved from m_fingerDown and emits a signal once
 * the longer axis passes the threshold. The point reached then becomes the new start, so one long
 * touch can report several swipes. The mouse is followed only after EnableDetection has found a
 * press, and until the next report.
 */
#include "game/hud/touch/ui_swipe_detector.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"

namespace Orv {

void UISwipeDetector::Describe(Fields& fields) {
    fields.Optional("threshold", m_threshold);
    fields.Optional("enableDetection", m_isDetecting);
}

void UISwipeDetector::Inject(Container& services) {
    m_input = &services.Get<Engine::Input>();
}

void UISwipeDetector::EnableDetection(bool enable) {
    const auto& input = *m_input;
    const bool isMouseHeld = input.IsHeld(Key::MouseLeft);
    m_isDetecting = enable;
    m_isSwipeActive = isMouseHeld || !input.Touches().empty();
    // Without a held mouse, an active swipe means that there is at least one touch, so back() has
    // an element.
    if (m_isSwipeActive) m_fingerDown = isMouseHeld ? input.Pointer() : input.Touches().back().position;
}

void UISwipeDetector::OnFrame() {
    if (!m_isDetecting) return;
    const auto& input = *m_input;
    if (m_isSwipeActive && input.IsHeld(Key::MouseLeft)) Check(input.Pointer());
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) m_fingerDown = touch.position;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) Check(touch.position);
    }
}

void UISwipeDetector::Check(Vec2 finger) {
    const Vec2 way = finger - m_fingerDown;
    const Vec2 length = glm::abs(way);
    // With a threshold of 20, a way of (30, -12) is a swipe to the right. (20, 5) is too short and
    // (25, 25) has no longer axis; both keep the old start, so small moves add up over frames.
    if (std::max(length.x, length.y) <= m_threshold || length.x == length.y) return;
    m_fingerDown = finger;
    if (length.y > length.x) return way.y > 0 ? OnSwipeUp() : OnSwipeDown();
    way.x > 0 ? OnSwipeRight() : OnSwipeLeft();
}

void UISwipeDetector::Report(const Signal<int>& signal, int direction) {
    m_isSwipeActive = false;
    signal.Emit(direction);
}

}  // namespace Orv
