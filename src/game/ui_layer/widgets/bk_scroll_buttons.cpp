/*
 * Shows, hides and drives two buttons that step a scroll view along one axis. Once a second the
 * scrollbar's size decides whether there is anything to scroll, and OnScroll then shows or hides
 * each button by the position. A press only starts a tween of the position; the buttons follow
 * through the view's own change event.
 */
#include "game/ui_layer/widgets/bk_scroll_buttons.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/core/clock.h"
#include "game/ui_framework/animation/i_tween_animation.h"

namespace Orv {
namespace {

constexpr double kCheckInterval = 1;      ///< Seconds.
constexpr float kFittingBarSize = 0.99f;  ///< 0 to 1 of the track: a bar this long or longer shows that everything fits.

void ShowIf(const BKController& button, bool isShown) {
    KelView& view = button.View();
    // Acts only on a change, because OnScroll runs on every scroll event and again each second.
    if (view.IsOpened() != isShown) isShown ? view.Open() : view.Close();
}

}  // namespace

void BKScrollButtons::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("scrollRect", m_scrollRect);
    fields.Required("btn1", m_btn1);
    fields.Required("btn2", m_btn2);
    fields.Optional("hideButtonsThresholdPercent", m_hideThreshold);
    fields.Optional("animationTime", m_animationTime);
    fields.Optional("step", m_step);
    fields.Optional("horizontal", m_isHorizontal);
    fields.Optional("setStepBasedOnItemsCount", m_stepsByItem);
    fields.Optional("screenItemsCount", m_screenItemsCount);
}

BKController& BKScrollButtons::GetButton(bool highRight) const {
    // The places on the screen are compared at each call, so the two buttons may be assigned in
    // either order.
    const float lead = m_btn2->Rect().ScreenPosition()[Axis()] - m_btn1->Rect().ScreenPosition()[Axis()];
    return (highRight ? lead > 0 : lead < 0) ? *m_btn2 : *m_btn1;
}

float BKScrollButtons::ScrollRectNormalizedPosition() const {
    return m_scrollRect->NormalizedPosition(Axis());
}

void BKScrollButtons::Init() {
    m_scrollRect->valueChanged.Subscribe(*this, [this](Vec2 position) { OnScroll(position[Axis()]); });
    // m_isScrollable starts as false, so both buttons stay hidden until OnFrame has first measured
    // the bar.
    OnScroll(ScrollRectNormalizedPosition());
}

void BKScrollButtons::OnScroll(float position) {
    // With a threshold of 0.05, position 0.97 hides the high button, as 0.97 is above 0.95, and
    // shows the low one.
    ShowIf(GetButton(true), m_isScrollable && position <= 1 - m_hideThreshold);
    ShowIf(GetButton(false), m_isScrollable && position >= m_hideThreshold);
}

void BKScrollButtons::OnFrame() {
    if (Time::Real() - m_lastCheckTime < kCheckInterval) return;
    m_lastCheckTime = Time::Real();
    const Scrollbar* bar = m_scrollRect->Bar(Axis());
    m_isScrollable = bar && bar->Size() < kFittingBarSize;
    OnScroll(ScrollRectNormalizedPosition());
    // 12 children with 4 on the screen leave 8 steps, so a press moves 1 / 8 = 0.125.
    if (m_stepsByItem) m_step = 1 / (m_scrollRect->Content().Owner().ChildCount() - m_screenItemsCount);
}

void BKScrollButtons::OnChildClick(const KelViewEventArgs& e) {
    if (!e.IsFrom(m_btn1) && !e.IsFrom(m_btn2)) return;
    const bool isForward = e.IsFrom(GetButton(true));
    const float position = ScrollRectNormalizedPosition();
    if (isForward ? position >= 1 - m_hideThreshold : position <= m_hideThreshold) e.Sender().Close();
    // Counted from the present position, even while an earlier tween runs. A nonzero count from
    // ForceItemsCount takes the place of m_step. From 0.93 a step of 0.125 is held at 1.
    const float end = Clamp01(position + (isForward ? ScrollStep() : -ScrollStep()));
    AddTween(m_isHorizontal ? TweenService().DOHorizontalNormalizedPos(*m_scrollRect, end, m_animationTime)
                            : TweenService().DOVerticalNormalizedPos(*m_scrollRect, end, m_animationTime));
}

}  // namespace Orv
