/*
 * Turns pointer events and scripted clicks on a view into KelViewEvents, handed to Perform.
 * Presses and clicks first go through PassesGates, which asks about blocking animations and then
 * about the click intervals of the parents, while releases and hover changes skip it. A press that
 * lasts is paced by hold, whose step count also decides whether the click that ends it still
 * counts.
 */
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

template <class... Args>
void LogInput(const KelView& view, std::string_view format, const Args&... values) {
    KelDebug::Log(KelDebug::Source::Input, view, format, values...);
}

}  // namespace

void KelView::OnPointerEnter(const PointerState&) {
    Hover(true);
}

void KelView::OnPointerExit(const PointerState&) {
    Hover(false);
}

void KelView::Hover(bool isOver) {
    if (!IsItem() || m_state.hovered == isOver) return;
    if (IsLive()) Perform(isOver ? KelViewEvent::MouseIn : KelViewEvent::MouseOut);
    // The flag follows the pointer even while the view is not live, so only the event is skipped.
    m_state.hovered = isOver;
}

void KelView::OnPointerDown(const PointerState& event) {
    if (PassesGates("OnPointerDown") && IsLive()) Perform(KelViewEvent::MouseDown, KelParams{event.position});
}

void KelView::OnPointerUp(const PointerState&) {
    LogInput(*this, "OnPointerUp{0}", IsEnabled() ? "" : " ignored");
    if (IsLive()) Perform(KelViewEvent::MouseUp);
}

void KelView::OnPointerClick(const PointerState&) {
    if (!PassesGates("OnPointerClick") || !IsLive()) return;
    if (!hold.ClickPermission()) return LogInput(*this, "ignoring click event after hold mode");
    m_lastChildClickTime = Time::Real();
    Perform(KelViewEvent::Click);
}

// Goes past PassesGates and the hold check. Before the view is opened it only sets a flag, so
// repeated calls leave a single request.
void KelView::Click(bool simulate) {
    if (!IsOpened()) {
        clickAfterOpen = true;
        return LogInput(*this, "SimulateClick delayed until view is opened");
    }
    if (!IsEnabled()) return LogInput(*this, "SimulateClick ignored, view isn't active");
    LogInput(*this, "SimulateClick");
    for (KelViewEvent e : {KelViewEvent::MouseDown, KelViewEvent::Click, KelViewEvent::MouseUp}) Perform(e, false, simulate);
}

bool KelView::PassesGates(std::string_view handler) {
    // The parents come last because asking them stamps their click times; input refused for an
    // animation must not use up the interval.
    const bool passes = !BlocksAnimation() && KelGUI::ClickPermission() && ParentClickPermission();
    LogInput(*this, "{0}{1}", handler, passes ? "" : " ignored");
    return passes;
}

bool KelView::BlocksAnimation() const {
    if (!animationBlocksInputLocal || !IsAnimating()) return KelGUI::BlockingAnimationExists(GetWorld().Get<Tweener>());
    LogInput(*this, "click aborted: object is animating, local block");
    return true;
}

bool KelView::ParentClickPermission() const {
    return !m_parent || m_parent->ChildrenClickIntervalPermission();
}

bool KelView::ChildrenClickIntervalPermission() {
    const double now = Time::Real();
    // With an interval of 0.5 and a last time of 10, a call at 10.5 is refused and one at 10.6
    // passes. A refusal leaves the time as it was.
    if (now - m_lastChildClickTime <= childrenClickInterval) {
        LogInput(*this, "click aborted: children click interval restriction ({0})", childrenClickInterval);
        return false;
    }
    m_lastChildClickTime = now;
    return ParentClickPermission();
}

// Hover time runs on the real clock, but holds run on game time, the clock that hold expects.
void KelView::OnHoverTick() {
    if (IsHovered() && !Controller().Ignores(KelViewEvent::MouseHover)) {
        OnState.Emit({Controller(), KelViewEvent::MouseHover, {static_cast<float>(Time::Real() - m_hoverStartTime)}});
    }
    if (hold.enabled && IsPressed() && hold.IsDue(Time::Now(), IsHolded())) {
        Perform(KelViewEvent::Hold, KelParams{hold.Step(Time::Now())});
    }
}

}  // namespace Orv
